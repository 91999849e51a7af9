#ifndef QUARIX_PRINTING_BALCONY_LISTOFCONNECTORS_H
#define QUARIX_PRINTING_BALCONY_LISTOFCONNECTORS_H

#include "printing/ContentBlock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace zeb::interface {
class BalconyGeometry;
class BalconyLoad;
class Connector;
class ConnectorListModel;
class ConnectorSettings;
class TextModules;
} // namespace zeb::interface

namespace zeb::printing {

// The connector sections of a report: the schematic sketches, the bill of
// materials and the laying list. The class name is the translation context of
// their texts; a builder makes one for its call.
//
// Every section appends blocks that pagination places whole, so long lists
// are cut into several blocks. Designations are escaped, since their postfix
// comes from a project file. The models are only read: the sections derive
// their lists into temporary models of their own.
class ListOfConnectors : public QObject
{
    Q_OBJECT

public:
    // "Ergebnisse": the connectors of the model in table blocks of three
    // rows, the header in the first and in any that begins a page, the last
    // block closed by the sentence on the intervals without connector and the
    // legend of the symbols with the plan numbers of the insulated
    // intervals; then a block of the remarks on the design values, their
    // situations named by the actions that loads carries, and those for the
    // geometry's balcony type. A resistance or utilisation is printed only
    // for a connector whose governing utilisation is at most 1, and a value
    // that is not finite leaves its cell empty; a connector whose design
    // shear force lifts the slab has a mark in the place of its shear
    // resistance and utilisation, which the remark on uplift repeats.
    void addConnectorTable(BlockList& blocks, const interface::BalconyGeometry* geometry,
        const interface::ConnectorListModel* model, const interface::BalconyLoad* loads) const;

    // The remarks under the model's results for a BalconyType value, those
    // the balcony page shows under its connector list, as HTML paragraphs.
    std::string remarks(const interface::ConnectorListModel& model, const interface::BalconyLoad* loads,
        const interface::TextModules& texts, int balconyType) const;

    // "Schematische Darstellung": one block per sketch of the model's
    // connectors, in the order of their first plan numbers, then a block of
    // two line breaks. withNumbers writes the plan numbers beside each
    // drawing; without them the drawing stands alone, centred.
    void addSketches(BlockList& blocks, interface::ConnectorListModel* model, bool withNumbers) const;

    // "Stückliste": the connector groups in blocks of 26 rows, each block a
    // whole table with its head, then one row of the intervals that no
    // connector carries, under the page's words for them, and the row of
    // the insulation elements of 1000 mm that cover all insulated intervals.
    void addPartsList(BlockList& blocks, interface::ConnectorListModel* model,
        const interface::ConnectorSettings* settings) const;

    // "Verlegeliste": every connector and insulation element in model order,
    // one block per row, so that a page can break between any two rows, the
    // heading row repeated on each page the list goes on to; an
    // interval without a connector under the page's words for it. A corner
    // element shared by two boundaries stands once, where the model holds
    // it, and says that it is the corner of both, by their names in
    // boundaryNames (by boundary index).
    void addLayingList(BlockList& blocks, const interface::ConnectorListModel* model,
        const QStringList& boundaryNames = {}) const;

    // The sentence under the results that names, by plan number, the
    // intervals for which no connector was found; empty when there are none.
    std::string failedIntervals(const interface::ConnectorListModel& model) const;

    // One row of the results table. An interval without a connector shows
    // the page's words for it instead of a designation, and no resistance or
    // utilisation; a connector whose design shear force lifts the slab shows
    // the mark of ReversalRemarks::noShearResistance in the place of its
    // shear resistance and utilisation.
    std::string resultRow(const interface::Connector& record) const;

    // A row of the bill of materials: the pieces, the designation as HTML and
    // the plan numbers.
    struct PartsEntry
    {
        int count;
        std::string name;
        std::vector<int> numbers;
    };
    // The connector groups of the model's fixed and hinged records in the
    // order of filterParts (half-size pieces apart), then one entry of the
    // intervals without a connector, if there are any.
    static std::vector<PartsEntry> partsEntries(const interface::ConnectorListModel& model);

    // The legend of the results: the symbols, and the plan numbers of the
    // insulated intervals given by their labels.
    std::string legend(const std::vector<int>& insulated) const;

    // The table head of the bill of materials for a column unit of unit
    // pixels (one centimetre).
    std::string partsListHead(long unit) const;
};

// The sketch of one connector, centred and without plan numbers, and the
// closing block; for an insulation element or a connector of unknown type
// only the closing block, as for a null connector. The single-connector
// reports call it.
void addConnectorSketch(BlockList& blocks, const interface::Connector* connector);

} // namespace zeb::printing

#endif
