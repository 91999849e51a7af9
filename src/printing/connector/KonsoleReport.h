#ifndef QUARIX_PRINTING_CONNECTOR_KONSOLEREPORT_H
#define QUARIX_PRINTING_CONNECTOR_KONSOLEREPORT_H

#include "cases/KonsoleData.h"
#include "model/Connector.h"
#include "printing/Report.h"

#include <string>

namespace zeb::printing {

// The report of the bracket page ("Schnittkrafteingabe 3D") about the one
// connector the user chose: project, inputs, side view with the boundary
// gap, results, the remarks and the sketch. The page sets data and connector
// with the inherited objects before it prints; none is owned.
class KonsoleReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(zeb::interface::KonsoleData* data READ data WRITE setData)
    Q_PROPERTY(zeb::interface::Connector* connector READ connector WRITE setConnector)

public:
    explicit KonsoleReport(QObject* parent = nullptr);

    // With views on, throws std::logic_error for a connector of more than
    // 10 ribs (or fewer than 0), whose boundary gap is unknown; print then
    // returns -3.
    void build(PrintJob& job) override;
    // connector, connectorSettings, material, project and data are set.
    bool isComplete() const override;

    interface::KonsoleData* data() const { return m_data; }
    interface::Connector* connector() const { return m_connector; }
    void setData(interface::KonsoleData* value) { m_data = value; }
    void setConnector(interface::Connector* value) { m_connector = value; }

private:
    // The distance of the connectors from the bracket's edges; empty when
    // there is none to keep.
    std::string boundaryGapNote() const;

    interface::KonsoleData* m_data = nullptr;
    interface::Connector* m_connector = nullptr;
};

} // namespace zeb::printing

#endif
