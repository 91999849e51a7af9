#ifndef QUARIX_PRINTING_CONNECTOR_CONNECTORSPECIFICATIONS_H
#define QUARIX_PRINTING_CONNECTOR_CONNECTORSPECIFICATIONS_H

#include "design/LoadCombination.h"
#include "printing/ContentBlock.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <ostream>
#include <string>

namespace zeb::interface {
class AttikaData;
class ConnectorSettings;
class KonsoleData;
class KragData;
class Material;
} // namespace zeb::interface

namespace zeb::printing {

// The inputs of a line-load case, bracket or parapet report in one block of two
// columns: general data and geometry on the left; the line-load case's connection
// and the loads on the right. The class name is the translation context of
// the texts; a builder makes one for its call, the operations keep no state.
//
// Every table returns its rows as UTF-8 HTML (no table element) in one frame:
// a bold title in the edition's colour, a rule, the rows and a closing empty
// row. Numbers never follow the locale. The grades are escaped, since they
// come from a project file.
//
// All pointers must be non-null; the objects are only read.
class ConnectorSpecifications : public QObject
{
    Q_OBJECT

public:
    using Subscripts = std::array<QString, 3>;
    using Values = std::array<double, 3>;
    using Combined = std::array<interface::LoadCombination, 3>;

    // Each appends one block: the frame table with its two columns.
    void addKragSpecifications(BlockList& blocks, const interface::KragData* data,
        const interface::Material* material, const interface::ConnectorSettings* settings) const;
    void addKonsoleSpecifications(BlockList& blocks, const interface::KonsoleData* data,
        const interface::Material* material, const interface::ConnectorSettings* settings) const;
    void addAttikaSpecifications(BlockList& blocks, const interface::AttikaData* data,
        const interface::Material* material, const interface::ConnectorSettings* settings) const;

    // The minimum concrete cover of centred ribs in the governing section:
    // the line-load case's slab thickness, the bracket's width, and the
    // parapet's connector height (its parapet thickness), as the pages show.
    QString concreteCoverRemark(const interface::KragData* data, const interface::ConnectorSettings* settings) const;
    QString concreteCoverRemark(const interface::KonsoleData* data, const interface::ConnectorSettings* settings) const;
    QString concreteCoverRemark(const interface::AttikaData* data, const interface::ConnectorSettings* settings) const;

    // "Allgemeine Angaben": grades, insulation thickness, rib height, fire
    // protection, then the remark across both columns.
    std::string generalTable(const interface::Material* material, const interface::ConnectorSettings* settings,
        const QString& remark) const;

    // "Geometrie": the two main dimensions of the case.
    std::string kragGeometryTable(const interface::KragData* data) const;
    std::string konsoleGeometryTable(const interface::KonsoleData* data) const;
    std::string attikaGeometryTable(const interface::AttikaData* data) const;

    // "Anschluss": connection kind and level change; empty for every
    // connector type but the level-change type (compared exactly).
    std::string kragConnectionTable(const interface::KragData* data, const interface::ConnectorSettings* settings) const;

    // "Belastung": the design loads as entered, or the permanent and live
    // loads with the remark that they hold no safety factors, then the design
    // values the analysis combines from them, with a sentence where a live
    // load was left out of a design value or outweighed the permanent load,
    // and one with the values of the other sign that the other end of a
    // component's range takes; then the remark that the design values hold
    // the safety factors, and the main norms.
    std::string kragLoadsTable(const interface::KragData* data) const;
    std::string konsoleLoadsTable(const interface::KonsoleData* data) const;
    std::string attikaLoadsTable(const interface::AttikaData* data) const;

    // One row per component whose magnitude exceeds 1e-5 ("symbol = value
    // unit", two decimals); NaN and infinite components write none. Only the
    // first row written carries the label, with a colon. True when a row was
    // written.
    bool loadRows(std::ostream& out, const QString& label, const QString& symbol, const QString& unit,
        const std::string& labelWidth, const Subscripts& subscripts, const Values& values) const;

private:
    enum Group { Design, Dead, Live };

    // What tells the three load tables apart; each group has its own symbols.
    struct LoadFamily
    {
        std::array<QString, 3> momentSymbols; // by Group
        std::array<QString, 3> forceSymbols; // by Group
        QString momentUnit;
        QString forceUnit;
        std::array<Subscripts, 3> subscripts; // by Group
        std::function<Values(Group)> moments;
        std::function<Values(Group)> forces;
        // The design values combined from the permanent and live loads, in
        // the places of the vectors above.
        std::function<Combined()> combinedMoments;
        std::function<Combined()> combinedForces;
    };

    std::string loadsTable(const LoadFamily& family, bool useDesignLoads) const;
    // The group row, the moment and force rows or the no-load row.
    void groupRows(std::ostream& out, const LoadFamily& family, Group group) const;
    // The design values combined from the permanent and live loads, and the
    // sentence on the components whose live load acts against the permanent one.
    void combinedRows(std::ostream& out, const LoadFamily& family) const;
    QString opposingLoadsSentence(const LoadFamily& family) const;
    // The components whose other design situation gives the other sign,
    // with that value and its factors.
    QString otherEndsSentence(const LoadFamily& family) const;
    void appendBlock(BlockList& blocks, const std::string& left, const std::string& right) const;
};

} // namespace zeb::printing

#endif
