#ifndef QUARIX_PRINTING_CONNECTOR_KRAGREPORT_H
#define QUARIX_PRINTING_CONNECTOR_KRAGREPORT_H

#include "cases/KragData.h"
#include "model/Connector.h"
#include "printing/Report.h"

namespace zeb::printing {

// The report of the line-load page ("Schnittkrafteingabe") about the one
// connector the user chose: project, inputs, side view, results, the
// admissible distances, the remarks and the sketch. The page sets data and
// connector with the inherited objects before it prints; none is owned.
class KragReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(zeb::interface::KragData* data READ data WRITE setData)
    Q_PROPERTY(zeb::interface::Connector* connector READ connector WRITE setConnector)
    // Kept for the page; no block uses it.
    Q_PROPERTY(int imageWidth READ imageWidth WRITE setImageWidth)

public:
    explicit KragReport(QObject* parent = nullptr);

    // Throws std::logic_error for a connector of no or more than 10 ribs,
    // whose rib centres are unknown; print then returns -3.
    void build(PrintJob& job) override;
    // connector, connectorSettings, material, project and data are set.
    bool isComplete() const override;

    interface::KragData* data() const { return m_data; }
    interface::Connector* connector() const { return m_connector; }
    int imageWidth() const { return m_imageWidth; }
    void setData(interface::KragData* value) { m_data = value; }
    void setConnector(interface::Connector* value) { m_connector = value; }
    void setImageWidth(int value) { m_imageWidth = value; }

private:
    // The admissible axis and edge distances of the connectors.
    QString distanceParagraph() const;
    std::vector<QString> remarks() const;

    interface::KragData* m_data = nullptr;
    interface::Connector* m_connector = nullptr;
    int m_imageWidth = 0;
};

} // namespace zeb::printing

#endif
