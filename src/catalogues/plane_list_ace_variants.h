#pragma once

#include <array>
#include <string_view>

#include "shell/ace_variants.h"

namespace sortiva {

// The fourteen ace variants in the order the plane lists offer them, after every other aircraft: the
// same order in the whole catalogue of "All" and in the lists of "Ace Expansion". The five variants of
// BF_109G6 stand in the alphabetical order of their codes among the others.
inline constexpr std::array<std::string_view, 14> PlaneListAceVariants{
    ace::YAK_9TALBERT,     ace::I_16TYPE24SAFONOV, ace::MIG_3POKRYSHKIN, ace::P_39NPOKRYSHKIN,
    ace::P_39Q15RECHKALOV, ace::LA_7KOJEDUB,       ace::BF_109G6GRAF,    ace::BF_109G6HARTMANN,
    ace::JU_87G2RUDEL,     ace::BF_109G6HEPPES,    ace::BF_109G6KOVACS,  ace::BF_109G6MOLNAR,
    ace::BF_109G10FABIAN,  ace::ME_262A1ANOWOTNY,
};

}  // namespace sortiva
