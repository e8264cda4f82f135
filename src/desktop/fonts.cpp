#include "desktop/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "desktop/units.h"

namespace desktop {
namespace {

// A design font: the widths of the sample caption in its regular and bold faces, in ems, and the files
// of a metric-compatible font to register where the system has none under its name.
struct DesignFamily {
    const char* name;
    double regularWidth;
    double boldWidth;
    const char* regularFile;  // below the system's data folders; null: the system's own fonts serve
    const char* boldFile;
};

constexpr const char* kSampleCaption = "Points de Passage Communs";

constexpr DesignFamily kDesignFamilies[] = {
    {"Tahoma", 12.585, 14.295, "wine/fonts/tahoma.ttf", "wine/fonts/tahomabd.ttf"},
    {"Arial", 13.170, 14.002, nullptr, nullptr},
};

const DesignFamily* designFamily(const std::string& name) {
    for (const DesignFamily& family : kDesignFamilies)
        if (QString::fromStdString(name).compare(QLatin1String(family.name), Qt::CaseInsensitive) == 0)
            return &family;
    return nullptr;
}

constexpr std::size_t kDesignFamilyCount = std::size(kDesignFamilies);

// Whether the system has each design family under its name, as the font preparation found while the
// program started (0: not asked, 1: no, 2: yes). Written by the preparation's thread, read once it ended.
std::array<std::atomic<int>, kDesignFamilyCount> systemFamilyFound{};

bool systemHasFamily(const DesignFamily& family) {
    const int found = systemFamilyFound[std::size_t(&family - kDesignFamilies)].load(std::memory_order_relaxed);
    if (found != 0) return found == 2;
    return QFontDatabase::hasFamily(QLatin1String(family.name));
}

// Whether a design family is there under its own name, the system's or, when the system has none, the
// metric-compatible font files registered for it (once) on the first use of the family.
bool provideFamily(const DesignFamily& family) {
    static std::map<const DesignFamily*, bool> present;
    if (const auto known = present.find(&family); known != present.end()) return known->second;
    bool has = systemHasFamily(family);
    if (!has && family.regularFile)
        for (const char* file : {family.regularFile, family.boldFile}) {
            const QString path =
                QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(file));
            const int id = path.isEmpty() ? -1 : QFontDatabase::addApplicationFont(path);
            if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(family.name),
                                                                                Qt::CaseInsensitive))
                has = true;
        }
    present.emplace(&family, has);
    return has;
}

// Widths are compared at this size, where hinting does not change them.
constexpr int kProbePixels = 100;

QFont probeFont(const QString& family, bool bold) {
    QFont font(family);
    font.setPixelSize(kProbePixels);
    font.setBold(bold);
    return font;
}

// The stretch that brings a font at the probe size to the design font's width of the sample caption: 100
// when it is no wider.
int designStretch(const QFont& probe, bool bold, const DesignFamily& design) {
    const double width = QFontMetricsF(probe).horizontalAdvance(QLatin1String(kSampleCaption)) / kProbePixels;
    const double designWidth = bold ? design.boldWidth : design.regularWidth;
    if (width <= designWidth * 1.01) return 100;
    // Small sizes draw a little wider than the outlines say: a margin of two percent keeps them within.
    return std::max(50, int(std::floor(100.0 * designWidth / width)) - 2);
}

// The family that answers to a design family's name that the system lacks, and its stretch. One font
// serves both questions, which family answers to the name and how wide it draws, so that the system
// matches and loads it once.
ResolvedFamily probedFamily(const QString& asked, bool bold, const DesignFamily& design) {
    const QFont probe = probeFont(asked, bold);
    return {QFontInfo(probe).family(), designStretch(probe, bold, design)};
}

// The bold weight of each design family that the system lacks and has no files for, as the font
// preparation probed it. Written by the preparation's thread, read once it ended.
std::array<std::optional<ResolvedFamily>, kDesignFamilyCount> preparedBold;

ResolvedFamily resolve(const std::string& name, bool bold) {
    FontPreparation::awaitFontList();
    const QString asked = QString::fromStdString(name);
    const DesignFamily* design = designFamily(name);
    if (!design) return {asked, 100};
    // A family of the design font's own name (the system's, or the metric-compatible files registered
    // under it) is the design font: nothing to fit, and no font to load for asking.
    if (provideFamily(*design)) return {asked, 100};
    if (bold) {
        FontPreparation::awaitRunning();
        if (const auto& prepared = preparedBold[std::size_t(design - kDesignFamilies)]) return *prepared;
    }
    return probedFamily(asked, bold, *design);
}

}  // namespace

namespace {
// The preparation of the running program, used by its own thread only.
FontPreparation* runningPreparation = nullptr;
}  // namespace

FontPreparation::FontPreparation()
    : worker_([this] {
          // Reads only: whether the system has each design family, which makes the system load its font
          // configuration and list its fonts; the answers spare the program's thread from asking again.
          // Registering fonts stays with the program's own thread.
          for (std::size_t i = 0; i < kDesignFamilyCount; ++i)
              systemFamilyFound[i].store(QFontDatabase::hasFamily(QLatin1String(kDesignFamilies[i].name)) ? 2 : 1,
                                         std::memory_order_relaxed);
          listed_.store(true);
          listed_.notify_all();
          for (std::size_t i = 0; i < kDesignFamilyCount; ++i) {
              const DesignFamily& design = kDesignFamilies[i];
              if (systemFamilyFound[i].load(std::memory_order_relaxed) == 1 && !design.regularFile)
                  preparedBold[i] = probedFamily(QLatin1String(design.name), true, design);
          }
      }) {
    runningPreparation = this;
}

FontPreparation::~FontPreparation() {
    if (runningPreparation == this) runningPreparation = nullptr;
}

void FontPreparation::awaitFontList() {
    if (runningPreparation) runningPreparation->listed_.wait(false);
}

void FontPreparation::awaitRunning() {
    if (runningPreparation && runningPreparation->worker_.joinable()) runningPreparation->worker_.join();
}

ResolvedFamily fitToDesignWidth(const QString& family, bool bold, const std::string& designFamilyName) {
    const DesignFamily* design = designFamily(designFamilyName);
    if (!design) return {family, 100};
    return {family, designStretch(probeFont(family, bold), bold, *design)};
}

ResolvedFamily resolvedFamily(const std::string& designFamily, bool bold) {
    static std::map<std::pair<std::string, bool>, ResolvedFamily> resolved;
    const auto key = std::make_pair(designFamily, bold);
    auto found = resolved.find(key);
    if (found == resolved.end()) found = resolved.emplace(key, resolve(designFamily, bold)).first;
    return found->second;
}

QFont toQFont(const ui::Font& font) {
    const ResolvedFamily family = resolvedFamily(font.name, font.bold);
    QFont qt(family.family);
    if (font.size > 0) qt.setPointSizeF(font.size);
    qt.setBold(font.bold);
    if (font.weight > 0) qt.setWeight(QFont::Weight(std::clamp(font.weight, 1, int(QFont::Black))));
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    if (family.stretch != 100) qt.setStretch(family.stretch);
    return qt;
}

namespace {

// Whether a family has a face of its own for italics; the font database answers from its list, loading no
// font. Asked once per family.
bool hasItalicFace(const QString& family) {
    static std::map<QString, bool> answered;
    if (const auto known = answered.find(family); known != answered.end()) return known->second;
    const QStringList styles = QFontDatabase::styles(family);
    const bool has = std::any_of(styles.begin(), styles.end(),
                                 [&family](const QString& style) { return QFontDatabase::italic(family, style); });
    answered.emplace(family, has);
    return has;
}

// The font an empty text is measured in: only its line height counts, and an italic that the family has no
// face for is its upright face slanted, of the same line height. That upright face is the one other
// captions are drawn in, so no font is loaded for the italic alone (an empty caption draws nothing).
QFont emptyTextFont(QFont font) {
    if (font.italic() && !hasItalicFace(font.family())) font.setItalic(false);
    return font;
}

}  // namespace

ui::TextExtent measureText(const std::string& text, const ui::Font& font) {
    const QFontMetrics metrics(text.empty() ? emptyTextFont(toQFont(font)) : toQFont(font));
    const QSize size = metrics.size(0, displayText(text));
    const int height = std::max(size.height(), metrics.height());
    return ui::TextExtent{int(toTwips(size.width())), int(toTwips(height))};
}

}  // namespace desktop
