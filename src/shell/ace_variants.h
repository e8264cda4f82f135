#pragma once

#include <array>
#include <string_view>

namespace sortiva {

// The simulator's aircraft classes that carry an ace's name, and the class each one is a variant of.
// Every catalogue that knows an ace variant names it by these constants.
namespace ace {
inline constexpr std::string_view BF_109G10FABIAN = "BF_109G10FABIAN";
inline constexpr std::string_view BF_109G6GRAF = "BF_109G6GRAF";
inline constexpr std::string_view BF_109G6HARTMANN = "BF_109G6HARTMANN";
inline constexpr std::string_view BF_109G6HEPPES = "BF_109G6HEPPES";
inline constexpr std::string_view BF_109G6KOVACS = "BF_109G6KOVACS";
inline constexpr std::string_view BF_109G6MOLNAR = "BF_109G6MOLNAR";
inline constexpr std::string_view I_16TYPE24SAFONOV = "I_16TYPE24SAFONOV";
inline constexpr std::string_view JU_87G2RUDEL = "JU_87G2RUDEL";
inline constexpr std::string_view LA_7KOJEDUB = "LA_7KOJEDUB";
inline constexpr std::string_view ME_262A1ANOWOTNY = "ME_262A1ANOWOTNY";
inline constexpr std::string_view MIG_3POKRYSHKIN = "MIG_3POKRYSHKIN";
inline constexpr std::string_view P_39NPOKRYSHKIN = "P_39NPOKRYSHKIN";
inline constexpr std::string_view P_39Q15RECHKALOV = "P_39Q15RECHKALOV";
inline constexpr std::string_view YAK_9TALBERT = "YAK_9TALBERT";
}  // namespace ace

struct AceVariant {
    std::string_view code;
    // The class the external aircraft viewer shows for it.
    std::string_view baseClass;
};

inline constexpr std::array AceVariants{
    AceVariant{ace::BF_109G10FABIAN, "BF_109G10"},
    AceVariant{ace::BF_109G6GRAF, "BF_109G6"},
    AceVariant{ace::BF_109G6HARTMANN, "BF_109G6"},
    AceVariant{ace::BF_109G6HEPPES, "BF_109G6"},
    AceVariant{ace::BF_109G6KOVACS, "BF_109G6"},
    AceVariant{ace::BF_109G6MOLNAR, "BF_109G6"},
    AceVariant{ace::I_16TYPE24SAFONOV, "I_16TYPE24"},
    AceVariant{ace::JU_87G2RUDEL, "JU_87G1"},
    AceVariant{ace::LA_7KOJEDUB, "LA_7"},
    AceVariant{ace::ME_262A1ANOWOTNY, "ME_262A1A"},
    AceVariant{ace::MIG_3POKRYSHKIN, "MIG_3"},
    AceVariant{ace::P_39NPOKRYSHKIN, "P_39N"},
    AceVariant{ace::P_39Q15RECHKALOV, "P_39Q10"},
    AceVariant{ace::YAK_9TALBERT, "YAK_9T"},
};

}  // namespace sortiva
