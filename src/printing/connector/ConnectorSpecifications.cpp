/*
 * Turns the inputs of a connector case into HTML rows and appends them to a report as one
 * two-column block. The three add methods build left and right strings from table methods and hand
 * them to appendBlock. For the loads, each case packs its symbols, units, subscripts and getters
 * into a LoadFamily, and loadsTable prints that family without knowing the case. It shows either
 * the entered design loads or the permanent and live loads followed by the values combined from
 * them. Data flows one way, from the model objects into strings, and no call depends on an earlier
 * one.
 */
#include "printing/connector/ConnectorSpecifications.h"

#include "settings/Identity.h"
#include "cases/AttikaData.h"
#include "cases/KonsoleData.h"
#include "cases/KragData.h"
#include "model/ConnectorName.h"
#include "model/ConnectorSettings.h"
#include "model/Constants.h"
#include "model/FormulaSymbols.h"
#include "model/Material.h"
#include "model/TextModules.h"
#include "printing/Html.h"
#include "printing/HtmlBlock.h"
#include "sections/Units.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

namespace zeb::printing {
namespace {

namespace formula = interface::formula;

// QString::toStdString encodes as UTF-8, so umlauts and formula symbols survive the step into the
// byte strings that the HTML helpers take. Nothing is escaped here; text from outside must be
// escaped before it arrives, as generalTable does with the grades.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The instance is dereferenced unchecked, so it must exist before a table is built.
const interface::Units& units()
{
    return *interface::Units::instance();
}

// Only the unit's name is attached, the number is not converted. The value must therefore already
// be in the unit that the length entry names.
QString millimetres(int value)
{
    return interface::withUnit(QString::number(value), units().length.name);
}

// The bold title in the edition's colour, and in a release build a rule
// under it.
std::string titleRows(const QString& title)
{
    std::string rows = "<tr><td>" + htmlColoredBold(utf8(title), colorBrand()) + "</td>" + htmlEmptyCell("dataBlock")
        + "</tr>";
    // Builds other than a release go without the rule, so their tables are one row shorter.
    if (app::releaseVersion())
        rows += htmlRuleRow(2, colorBrand(), "90%");
    return rows;
}

// Two empty cells, not one, keep the row in step with the label and value columns above it.
std::string closingRow()
{
    return "<tr>" + htmlEmptyCell("dataBlock") + htmlEmptyCell("dataBlock") + "</tr>";
}

// For text too long for the label column. Callers may pass entities along with the words: the
// sentences from combinedRows contain non-breaking spaces.
std::string spanRow(const QString& text)
{
    return "<tr>" + htmlSpanCell(utf8(text), 2, "dataBlockLeft") + "</tr>";
}

// Label and value without attributes.
std::string plainRow(const QString& label, const QString& value)
{
    return "<tr>" + htmlLabelValueCells(utf8(label), utf8(value), {}, {}, {}, {}, false) + "</tr>";
}

// The colon is switched off for the heading rows of the load groups, where the right cell holds a
// safety factor or nothing instead of the label's value.
std::string labelledRow(const QString& label, const QString& value, bool colon = true)
{
    return "<tr>" + htmlLabelValueCells(utf8(label), utf8(value), "dataBlockLeft", "dataBlockLeft", "50%", {}, colon)
        + "</tr>";
}

// "symbol=value mm", the subscript kept as an element even when empty.
std::string dimensionRow(const QString& label, const QString& symbol, const QString& subscript, int value)
{
    // The 0 is the field width of QString::arg, meaning no padding. The symbol must hold a
    // placeholder for the subscript; an empty subscript still has to be passed, or the placeholder
    // itself would be printed.
    return labelledRow(label, symbol.arg(subscript, 0) + QStringLiteral("=") + millimetres(value));
}

// Two decimals, a point, no grouping, whatever the locale.
QString fixed2(double value)
{
    // QString::number ignores the locale, unlike QLocale or the %L placeholders. For example, 1.5
    // gives "1.50" and 12 gives "12.00".
    return QString::number(value, 'f', 2);
}

// "symbol = value unit" of one load component.
QString loadText(const QString& symbol, const QString& subscript, double value, const QString& unit)
{
    return symbol.arg(subscript, 0) + QStringLiteral(" = ") + interface::withUnit(fixed2(value), unit);
}

// The permanent load's factor, kept on one line.
QString permanentFactorText(double factor)
{
    return formula::safetyFactor.arg(QStringLiteral("G"), 0) + QStringLiteral("&nbsp;=&nbsp;") + fixed2(factor);
}

// The thickness is used twice, to look up the cover in the settings and as a printed figure, so
// both numbers in the sentence refer to the same section.
QString concreteCoverText(int thickness, const interface::ConnectorSettings* settings)
{
    const QString& mm = units().length.name;
    const QString cover = formula::concreteCover + QStringLiteral("=")
        + interface::withUnit(QString::number(settings->concreteCover(thickness)), mm);
    // Chained arg calls fill the lowest-numbered placeholder first. The cover therefore has to own
    // the lower number in the text module and the thickness the next one; swapping the calls would
    // swap the two figures.
    return interface::TextModules().averageConcreteCover.arg(cover).arg(
        interface::withUnit(QString::number(thickness), mm));
}

} // namespace

// The connection table comes back empty unless the connector is of the level-change type; the
// loads then start at the top of the right column.
void ConnectorSpecifications::addKragSpecifications(BlockList& blocks, const interface::KragData* data,
    const interface::Material* material, const interface::ConnectorSettings* settings) const
{
    appendBlock(blocks, generalTable(material, settings, concreteCoverRemark(data, settings)) + kragGeometryTable(data),
        kragConnectionTable(data, settings) + kragLoadsTable(data));
}

void ConnectorSpecifications::addKonsoleSpecifications(BlockList& blocks, const interface::KonsoleData* data,
    const interface::Material* material, const interface::ConnectorSettings* settings) const
{
    appendBlock(blocks,
        generalTable(material, settings, concreteCoverRemark(data, settings)) + konsoleGeometryTable(data),
        konsoleLoadsTable(data));
}

void ConnectorSpecifications::addAttikaSpecifications(BlockList& blocks, const interface::AttikaData* data,
    const interface::Material* material, const interface::ConnectorSettings* settings) const
{
    appendBlock(blocks,
        generalTable(material, settings, concreteCoverRemark(data, settings)) + attikaGeometryTable(data),
        attikaLoadsTable(data));
}

// The arguments are bare table rows, so each is wrapped in a table of its own inside a half-width
// cell. The two columns can then have different numbers of rows without stretching each other.
void ConnectorSpecifications::appendBlock(BlockList& blocks, const std::string& left, const std::string& right) const
{
    auto block = std::make_shared<HtmlBlock>();
    block->stream() << htmlTableOpen(0, 0, "dataBlock") << "<tr>"
                    << "<td width='" << "50%" << "'>" << htmlTableOpen(0, 0) << left << htmlTableClose() << "</td>"
                    << "<td class='dataBlockRight' width='" << "50%" << "'>" << htmlTableOpen(0, 0) << right
                    << htmlTableClose() << "</td>"
                    << "</tr>" << htmlTableClose();
    blocks.push_back(block);
}

QString ConnectorSpecifications::concreteCoverRemark(
    const interface::KragData* data, const interface::ConnectorSettings* settings) const
{
    return concreteCoverText(data->plateThickness(), settings);
}

QString ConnectorSpecifications::concreteCoverRemark(
    const interface::KonsoleData* data, const interface::ConnectorSettings* settings) const
{
    return concreteCoverText(data->width(), settings);
}

// The data parameter is unnamed because it only selects this overload; the figure comes from the
// settings.
QString ConnectorSpecifications::concreteCoverRemark(
    const interface::AttikaData*, const interface::ConnectorSettings* settings) const
{
    // The element sits in the parapet, whose thickness the page keeps as
    // the connector height; the slab below is thicker.
    return concreteCoverText(settings->height(), settings);
}

std::string ConnectorSpecifications::generalTable(
    const interface::Material* material, const interface::ConnectorSettings* settings, const QString& remark) const
{
    return titleRows(tr("Allgemeine Angaben")) + plainRow(tr("Betongüte"), material->concreteType().toHtmlEscaped())
        + plainRow(tr("Stahlgüte"), material->steelType().toHtmlEscaped())
        + plainRow(tr("Dämmstoffdicke"), millimetres(settings->thickness()))
        + plainRow(tr("Rippenhöhe"), millimetres(settings->profileDist()))
        + plainRow(tr("Erh. Brandwiderstand"), settings->fireProtection() ? tr("ja") : tr("nein")) + "<tr>"
        + htmlEmptyCell() + htmlEmptyCell() + "</tr>" + spanRow(remark) + closingRow();
}

std::string ConnectorSpecifications::kragGeometryTable(const interface::KragData* data) const
{
    // The width passes an empty subscript. The slab thickness carries "a" here, whereas
    // attikaGeometryTable uses "p" for the slab and "a" for the parapet.
    std::string rows = titleRows(tr("Geometrie"))
        + dimensionRow(tr("Einflussbreite"), formula::widthI, QString(), data->width())
        + dimensionRow(tr("Plattendicke"), formula::thickI, QStringLiteral("a"), data->plateThickness());
    // The word is inserted after translation, so a translation may place it anywhere in the
    // sentence. The second argument of tr is a note for the translation lookup and is not printed.
    if (data->ignoreDistances())
        rows += spanRow(tr("Abstände der %1 werden ignoriert", "1=Zezudero")
                            .arg(interface::ConnectorName::raveloWord(true, std::string())));
    return rows + closingRow();
}

std::string ConnectorSpecifications::konsoleGeometryTable(const interface::KonsoleData* data) const
{
    return titleRows(tr("Geometrie")) + dimensionRow(tr("Breite"), formula::widthI, QString(), data->width())
        + dimensionRow(tr("Höhe"), formula::thickI, QString(), data->height()) + closingRow();
}

// Both thicknesses share one symbol, so the subscripts are what tells slab and parapet apart.
std::string ConnectorSpecifications::attikaGeometryTable(const interface::AttikaData* data) const
{
    return titleRows(tr("Geometrie"))
        + dimensionRow(tr("Plattendicke"), formula::thickI, QStringLiteral("p"), data->plateThickness())
        + dimensionRow(tr("Attikadicke"), formula::thickI, QStringLiteral("a"), data->attikaThickness())
        + closingRow();
}

std::string ConnectorSpecifications::kragConnectionTable(
    const interface::KragData* data, const interface::ConnectorSettings* settings) const
{
    if (settings->type() != interface::connectorTypeLevelChange())
        return {};
    const bool wall = data->plateWall();
    // Only the sign counts: a positive value reads as upwards, a negative one as downwards, and 0
    // as no level change. The size of the step is not printed.
    const int upDown = data->connUpDown();
    const QString direction = upDown > 0 ? tr("nach oben", "Ein Niveausprung")
        : upDown < 0                     ? tr("nach unten", "Niveausprung nach unten")
                                         : tr("ohne", "Ohne Niveausprung");
    // A wall connection changes the kind and the label of the second row, but the direction words
    // are the same as for slab to slab.
    return titleRows(tr("Anschluss"))
        + labelledRow(tr("Anschlussart"),
            wall ? tr("Platte-Wand", "Eine Anschlussart") : tr("Platte-Platte", "Eine Anschlussart"))
        + labelledRow(wall ? tr("Anschlussrichtung") : tr("Niveausprung"), direction) + closingRow();
}

std::string ConnectorSpecifications::kragLoadsTable(const interface::KragData* data) const
{
    // Fills the places of components this case does not have. loadRows drops them only while a
    // default LoadCombination has a value within its threshold.
    const interface::LoadCombination noLoad;
    const auto load = [data](Group group, int number) {
        return group == Design ? data->getDesignLoad(number)
            : group == Dead    ? data->getDeadLoad(number)
                               : data->getLiveLoad(number);
    };
    // Characteristic loads print with the characteristic symbols the page
    // shows beside them, never with a design symbol.
    const Subscripts none;
    // The entries follow the member order of LoadFamily, so a new member there must be matched
    // here. This case has one moment, load number 1, put in the second place, and one force, load
    // number 0, put in the third. With a single component each, the subscripts name only the load
    // group, which is why all three places hold the same text.
    const LoadFamily family{{formula::designMoment, formula::characteristicMoment, formula::characteristicMoment},
        {formula::designForce, formula::characteristicForce, formula::characteristicForce}, units().lineMoment.name,
        units().lineLoad.name, {none, Subscripts{",G", ",G", ",G"}, Subscripts{",Q", ",Q", ",Q"}},
        [load](Group group) { return Values{0.0, load(group, 1), 0.0}; },
        [load](Group group) { return Values{0.0, 0.0, load(group, 0)}; },
        [data, noLoad] { return Combined{noLoad, data->designLoads()[1], noLoad}; },
        [data, noLoad] { return Combined{noLoad, noLoad, data->designLoads()[0]}; }};
    return loadsTable(family, data->useDesignLoads());
}

std::string ConnectorSpecifications::konsoleLoadsTable(const interface::KonsoleData* data) const
{
    using Getter = double (interface::KonsoleData::*)(int) const;
    // Reads components 0, 1 and 2 through a member pointer, so one lambda serves the six getters.
    // Their order must match the subscripts x, y, z below.
    const auto vector = [data](Getter getter) {
        return Values{(data->*getter)(0), (data->*getter)(1), (data->*getter)(2)};
    };
    // The symbols are the same for the three groups; the G or Q in the subscript marks permanent
    // and live loads.
    const LoadFamily family{{formula::appliedMoment, formula::appliedMoment, formula::appliedMoment},
        {formula::appliedForce, formula::appliedForce, formula::appliedForce}, units().moment.name, units().force.name,
        {Subscripts{"x", "y", "z"}, Subscripts{"x,G", "y,G", "z,G"}, Subscripts{"x,Q", "y,Q", "z,Q"}},
        [vector](Group group) {
            return vector(group == Design ? &interface::KonsoleData::getDesignMoment
                    : group == Dead       ? &interface::KonsoleData::getDeadMoment
                                          : &interface::KonsoleData::getLiveMoment);
        },
        [vector](Group group) {
            return vector(group == Design ? &interface::KonsoleData::getDesignForce
                    : group == Dead       ? &interface::KonsoleData::getDeadForce
                                          : &interface::KonsoleData::getLiveForce);
        },
        [data] { return data->designMoments(); }, [data] { return data->designForces(); }};
    return loadsTable(family, data->useDesignLoads());
}

std::string ConnectorSpecifications::attikaLoadsTable(const interface::AttikaData* data) const
{
    const interface::LoadCombination noLoad;
    const auto load = [data](Group group, int number) {
        return group == Design ? data->getDesignLoad(number)
            : group == Dead    ? data->getDeadLoad(number)
                               : data->getLiveLoad(number);
    };
    // The parapet has one moment, about z, and two forces, along x and y. The data object's own
    // index methods locate them, so the order in which it stores its loads is independent of the
    // printed x, y, z places.
    const LoadFamily family{{formula::liveMomentI, formula::liveMomentI, formula::liveMomentI},
        {formula::liveLoadI, formula::liveLoadI, formula::liveLoadI}, units().lineMoment.name, units().lineLoad.name,
        {Subscripts{"x", "y", "z"}, Subscripts{"x,G", "y,G", "z,G"}, Subscripts{"x,Q", "y,Q", "z,Q"}},
        [data, load](Group group) { return Values{0.0, 0.0, load(group, data->idxMz())}; },
        [data, load](Group group) {
            return Values{load(group, data->idxQx()), load(group, data->idxQy()), 0.0};
        },
        [data, noLoad] { return Combined{noLoad, noLoad, data->designLoads()[data->idxMz()]}; },
        [data, noLoad] {
            // Fetched once, since both forces are read from the same set of combinations.
            const Combined design = data->designLoads();
            return Combined{design[data->idxQx()], design[data->idxQy()], noLoad};
        }};
    return loadsTable(family, data->useDesignLoads());
}

std::string ConnectorSpecifications::loadsTable(const LoadFamily& family, bool useDesignLoads) const
{
    const interface::TextModules texts;
    std::ostringstream out;
    out << titleRows(tr("Belastung"));
    if (useDesignLoads) {
        // Entered design loads need no combining, so neither combinedRows nor its sentences run in
        // this branch.
        groupRows(out, family, Design);
    } else {
        // Each remark stands below the rows it speaks of: the characteristic
        // loads hold no safety factors, the design values computed from them do.
        groupRows(out, family, Dead);
        out << htmlEmptyRow(2, "dataBlock");
        groupRows(out, family, Live);
        out << "<tr><td colspan='2'>" << utf8(texts.loadsWithoutSafetyFactors) << "</td></tr>";
        out << htmlEmptyRow(2, "dataBlock");
        combinedRows(out, family);
    }
    out << closingRow();
    // Printed in both branches, below the closing row, because either branch ends with design
    // values.
    out << "<tr><td colspan='2'>" << utf8(texts.loadsWithSafetyFactors) << "<br/><br/>" << utf8(texts.defaultNorm)
        << "</td></tr>";
    return out.str();
}

void ConnectorSpecifications::groupRows(std::ostream& out, const LoadFamily& family, Group group) const
{
    // This array and the three below are indexed by Group, so their entries must stay in the order
    // Design, Dead, Live. The labels are built on each call because tr returns text in the
    // language installed at that moment.
    const QString factorSubscripts[] = {QString(), QStringLiteral("G"), QStringLiteral("Q")};
    // These factors are only printed in the heading row; the loads beneath are not multiplied by
    // them here. The group Dead, for instance, shows 1.35 beside its label and then the
    // characteristic values.
    static const double factors[] = {1.0, 1.35, 1.5};
    const QString labels[] = {tr("Design-Lasten"), tr("Ständige Lasten"), tr("Nutzlasten")};
    const QString noLoads[] = {tr("Keine Design-Lasten"), tr("Keine ständige Last"), tr("Keine Nutzlasten")};

    const QString factor = QStringLiteral("(") + formula::safetyFactor.arg(factorSubscripts[group], 0)
        + QStringLiteral(" = ") + fixed2(factors[group]) + QStringLiteral(")");
    out << labelledRow(labels[group], factor, false);
    const Subscripts& subscripts = family.subscripts[group];
    // Both results are stored before they are tested. Put straight into the condition below, the
    // short-circuit would skip the force rows whenever a moment row had been written.
    const bool moments = loadRows(out, tr("Momente"), family.momentSymbols[group], family.momentUnit, "50%",
        subscripts, family.moments(group));
    const bool forces = loadRows(out, tr("Kräfte"), family.forceSymbols[group], family.forceUnit, "50%", subscripts,
        family.forces(group));
    if (!moments && !forces)
        out << labelledRow(noLoads[group], QString(), false);
}

void ConnectorSpecifications::combinedRows(std::ostream& out, const LoadFamily& family) const
{
    // No factor stands beside this heading, since the components may be combined with different
    // factors; the sentences below name those that need explaining.
    out << labelledRow(tr("Design-Lasten"), QString(), false);
    // Reduces each combination to its governing value so that loadRows can print it like an
    // entered load.
    const auto values = [](const Combined& combined) {
        return Values{combined[0].value, combined[1].value, combined[2].value};
    };
    const Subscripts& subscripts = family.subscripts[Design];
    const bool moments = loadRows(out, tr("Momente"), family.momentSymbols[Design], family.momentUnit, "50%",
        subscripts, values(family.combinedMoments()));
    const bool forces = loadRows(out, tr("Kräfte"), family.forceSymbols[Design], family.forceUnit, "50%", subscripts,
        values(family.combinedForces()));
    if (!moments && !forces)
        out << labelledRow(tr("Keine Design-Lasten"), QString(), false);
    QStringList sentences{opposingLoadsSentence(family), otherEndsSentence(family)};
    // A sentence with nothing to say comes back empty. Removing it keeps join from leaving a stray
    // space, and with both gone no row is written.
    sentences.removeAll(QString());
    if (!sentences.isEmpty())
        out << spanRow(sentences.join(QStringLiteral(" ")));
}

// Names the components by their design symbols, moments before forces.
QString ConnectorSpecifications::opposingLoadsSentence(const LoadFamily& family) const
{
    using Governing = interface::LoadCombination;
    QStringList leftOut;
    QStringList favourable;
    const Subscripts& subscripts = family.subscripts[Design];
    // Sorts a component by what governed its design value; one governed in any other way is not
    // mentioned. The subscript is taken by position, so the combinations must be in the same
    // places as the subscripts.
    const auto collect = [&](const Combined& combined, const QString& symbol) {
        for (std::size_t i = 0; i < combined.size(); ++i) {
            const QString name = symbol.arg(subscripts[i], 0);
            if (combined[i].governing == Governing::VariableLeftOut)
                leftOut << name;
            else if (combined[i].governing == Governing::PermanentFavourable)
                favourable << name;
        }
    };
    collect(family.combinedMoments(), family.momentSymbols[Design]);
    collect(family.combinedForces(), family.forceSymbols[Design]);
    // The favourable factor comes from the shared constants, whereas otherEndsSentence prints the
    // factors stored with each combination.
    const QString factor =
        permanentFactorText(interface::Constants::instance()->safetyFactor.gammaDeadLoadFavourable());
    const QString separator = QStringLiteral(", ");
    // The arg call with several strings replaces in a single pass and fills both occurrences of
    // %1. The case with both lists must be tested first, or the shorter sentences below would drop
    // one of them.
    if (!leftOut.isEmpty() && !favourable.isEmpty())
        return tr("Für %1 und %2 wirkt die Nutzlast der ständigen Last entgegen: für %1 ist sie nicht angesetzt, "
                  "für %2 überwiegt sie, und die ständige Last ist dort günstig wirkend mit %3 angesetzt.")
            .arg(leftOut.join(separator), favourable.join(separator), factor);
    if (!leftOut.isEmpty())
        return tr("Für %1 wirkt die Nutzlast der ständigen Last entgegen und ist daher nicht angesetzt.")
            .arg(leftOut.join(separator));
    if (!favourable.isEmpty())
        return tr("Für %1 wirkt die Nutzlast der ständigen Last entgegen und überwiegt; die ständige Last ist dort "
                  "günstig wirkend mit %2 angesetzt.")
            .arg(favourable.join(separator), factor);
    return {};
}

// Groups the components by the design situation of their other end, in the
// order they come, moments before forces.
QString ConnectorSpecifications::otherEndsSentence(const LoadFamily& family) const
{
    // One pair of factors with the finished texts of the loads that share it.
    struct Situation
    {
        interface::LoadFactors factors;
        QStringList loads;
    };
    // A vector searched linearly keeps the situations in order of first appearance, which is also
    // their order in the sentence.
    std::vector<Situation> situations;
    const Subscripts& subscripts = family.subscripts[Design];
    // The space replacement runs over the whole text, including the symbol's markup, so a symbol
    // must not contain a tag with attributes: the space inside that tag would be replaced too.
    const auto collect = [&](const Combined& combined, const QString& symbol, const QString& unit) {
        for (std::size_t i = 0; i < combined.size(); ++i) {
            if (!combined[i].reverses())
                continue;
            const interface::LoadFactors& factors = combined[i].otherFactors;
            // Factors are compared exactly, so loads share a group only when both numbers are
            // identical.
            auto situation = std::find_if(situations.begin(), situations.end(), [&factors](const Situation& s) {
                return s.factors.permanent == factors.permanent && s.factors.variable == factors.variable;
            });
            // Inserting may reallocate the vector, so the iterator is taken anew from insert
            // before the load is added to it.
            if (situation == situations.end())
                situation = situations.insert(situations.end(), Situation{factors, {}});
            // Each value stays on one line with its symbol and unit.
            situation->loads << loadText(symbol, subscripts[i], combined[i].otherEnd, unit)
                                    .replace(QStringLiteral(" "), QStringLiteral("&nbsp;"));
        }
    };
    collect(family.combinedMoments(), family.momentSymbols[Design], family.momentUnit);
    collect(family.combinedForces(), family.forceSymbols[Design], family.forceUnit);
    if (situations.empty())
        return {};

    QStringList parts;
    for (const Situation& situation : situations) {
        // A variable factor of zero means that the live load is absent from that situation; any
        // other value selects the wording with full live load.
        const QString text = situation.factors.variable != 0.0 ? tr("mit %1 und voller Nutzlast: %2")
                                                               : tr("mit %1 ohne Nutzlast: %2");
        parts << text.arg(permanentFactorText(situation.factors.permanent), situation.loads.join(QStringLiteral(", ")));
    }
    QString sentence = parts.join(QStringLiteral("; ")) + QStringLiteral(".");
    // The parts begin in lower case because they may also follow a semicolon, so only the first
    // letter of the joined sentence is raised. Index 0 exists, as the full stop is appended in any
    // case.
    sentence[0] = sentence[0].toUpper();
    return sentence;
}

bool ConnectorSpecifications::loadRows(std::ostream& out, const QString& label, const QString& symbol,
    const QString& unit, const std::string& labelWidth, const Subscripts& subscripts, const Values& values) const
{
    bool written = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double v = values[i];
        // The negated comparison also catches NaN, for which every ordering comparison is false;
        // isfinite then removes infinities. The test is on the magnitude, not on the rounded text:
        // -3.2 prints as "-3.20", and 0.004 still gets a row, reading "0.00".
        if (!(std::abs(v) > 1e-5) || !std::isfinite(v))
            continue;
        const QString value = loadText(symbol, subscripts[i], v, unit);
        // With the values 0, 5 and 2 the first component is skipped, the second row carries the
        // label and the third has an empty label cell. The cells' own colon is off, as it would
        // otherwise also appear beside the empty labels.
        out << "<tr>"
            << htmlLabelValueCells(written ? std::string() : utf8(interface::TextModules::labelled(label)), utf8(value),
                   "dataBlockLeft", "dataBlockLeft", labelWidth, {}, false)
            << "</tr>";
        written = true;
    }
    // Callers use this to decide whether a no-load row is needed; values that are all zero or not
    // finite count as no load.
    return written;
}

} // namespace zeb::printing
