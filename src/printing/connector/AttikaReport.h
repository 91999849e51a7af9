#ifndef QUARIX_PRINTING_CONNECTOR_ATTIKAREPORT_H
#define QUARIX_PRINTING_CONNECTOR_ATTIKAREPORT_H

#include "cases/AttikaData.h"
#include "model/Connector.h"
#include "printing/Report.h"

namespace zeb::printing {

// The report of the parapet page ("Attika") about its connector: project,
// inputs, side view, results with the admissible axis distance, the Polish
// rib-type remark where translated, and the sketch. The page sets data and
// connector with the inherited objects before it prints; none is owned.
class AttikaReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(zeb::interface::AttikaData* data READ data WRITE setData)
    Q_PROPERTY(zeb::interface::Connector* connector READ connector WRITE setConnector)

public:
    explicit AttikaReport(QObject* parent = nullptr);

    void build(PrintJob& job) override;
    // connector, connectorSettings, material, project and data are set.
    bool isComplete() const override;

    interface::AttikaData* data() const { return m_data; }
    interface::Connector* connector() const { return m_connector; }
    void setData(interface::AttikaData* value) { m_data = value; }
    void setConnector(interface::Connector* value) { m_connector = value; }

private:
    interface::AttikaData* m_data = nullptr;
    interface::Connector* m_connector = nullptr;
};

} // namespace zeb::printing

#endif
