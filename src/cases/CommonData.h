#ifndef QUARIX_CASES_COMMONDATA_H
#define QUARIX_CASES_COMMONDATA_H

#include "design/ConnectorListModel.h"
#include "model/ConnectorSettings.h"
#include "model/Material.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVersionNumber>

#include <istream>
#include <ostream>

namespace mrbase::io::cmdl {
class Properties;
}

namespace zeb::interface {

// What the three section-force cases (line-load case, bracket, parapet) share:
// the load mode, the connection options, the computed flag, the debug
// settings and the objects a case works with, and the three operations every
// case implements. The pages create the concrete cases; this base is not a
// QML type of its own.
class CommonData : public QObject
{
    Q_OBJECT
    // Loads are entered as design values, partial safety factors applied.
    Q_PROPERTY(bool useDesignLoads READ useDesignLoads WRITE setUseDesignLoads NOTIFY useDesignLoadsChanged)
    // Level change of the connection, handed to the connectors as their level change.
    Q_PROPERTY(int connUpDown READ connUpDown WRITE setConnUpDown NOTIFY connUpDownChanged)
    // The slab is connected to a wall.
    Q_PROPERTY(bool plateWall READ plateWall WRITE setPlateWall NOTIFY plateWallChanged)
    // A valid result set exists.
    Q_PROPERTY(bool computed READ computed WRITE setComputed NOTIFY computedChanged)
    // Write the calculation log to debugFile, or to the standard output when
    // no file is given. The slot debug() takes the property's name.
    Q_PROPERTY(bool debug READ isDebug WRITE setDebug NOTIFY debugChanged)
    Q_PROPERTY(QString debugFile READ debugFile WRITE setDebugFile NOTIFY debugFileChanged)
    // The page's objects; none is owned. The analyses refuse to run while one is missing.
    Q_PROPERTY(zeb::interface::ConnectorListModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(zeb::interface::ConnectorSettings* connectorSettings READ connectorSettings WRITE
                   setConnectorSettings NOTIFY connectorSettingsChanged)
    Q_PROPERTY(zeb::interface::Material* material READ material WRITE setMaterial NOTIFY materialChanged)

public:
    enum LoadKind { Dead, Live, Design };
    enum LoadQuantity { Force, Moment };

    explicit CommonData(QObject* parent = nullptr);

    bool useDesignLoads() const { return m_useDesignLoads; }
    int connUpDown() const { return m_connUpDown; }
    bool plateWall() const { return m_plateWall; }
    bool computed() const { return m_computed; }
    bool isDebug() const { return m_debug; }
    QString debugFile() const { return m_debugFile; }
    // The list that the analysis and the reader of stored results fill.
    ConnectorListModel* model() const { return m_model; }
    ConnectorSettings* connectorSettings() const { return m_connectorSettings; }
    Material* material() const { return m_material; }

    void setUseDesignLoads(bool value);
    void setConnUpDown(int value);
    void setPlateWall(bool value);
    void setComputed(bool value);
    void setDebug(bool value);
    void setDebugFile(const QString& value);
    void setModel(ConnectorListModel* value);
    void setConnectorSettings(ConnectorSettings* value);
    void setMaterial(Material* value);

    // Appends the case's section of the project file.
    virtual void writeSection(std::ostream& text) = 0;
    // Reads the case's section from a whole project text; withResults asks
    // for the stored results too. False when the section cannot be read.
    virtual bool readSection(std::istream& text, QVersionNumber fileVersion, bool withResults) = 0;

    // One load for the pages' load boxes, the same on every case: kind
    // "dead", "live" or "design", quantity "force" or "moment", index the
    // component among the case's loads of that quantity. An unknown kind,
    // quantity or index raises a JavaScript error (without an engine a
    // warning) and changes nothing.
    Q_INVOKABLE double load(const QString& kind, const QString& quantity, int index) const;
    Q_INVOKABLE void setLoad(const QString& kind, const QString& quantity, int index, double value);

public slots:
    // Runs the case's check and fills the page's connector list; the result
    // is the case's status.
    virtual int analyse() = 0;
    // Lists the connectors that the last analysis or read found anew, built
    // with the connector settings and the case's inputs as they are now: a
    // file whose values the page could not take as they stood shows its
    // results through the values the page uses. Without model or connector
    // settings nothing changes.
    virtual void relist() = 0;
    // The case's section as the project file holds it.
    QString debug();

signals:
    void useDesignLoadsChanged(bool val);
    void connUpDownChanged(int val);
    void plateWallChanged(bool val);
    void computedChanged();
    void debugChanged();
    void debugFileChanged();
    void modelChanged();
    void connectorSettingsChanged();
    void materialChanged();

protected:
    // The case's load of that kind and quantity at index; std::out_of_range
    // for a component the case does not have.
    virtual double caseLoad(LoadKind kind, LoadQuantity quantity, int index) const = 0;
    virtual void setCaseLoad(LoadKind kind, LoadQuantity quantity, int index, double value) = 0;

    // Registers the keys every case section holds, bound to the fields:
    // reading stores into them without a signal, so the case emits the
    // change signals itself after a successful read.
    void addCommonProperties(mrbase::io::cmdl::Properties& binder);

    // The common keys as values of their own, for the readers that keep the
    // object as it was until the whole section has been read.
    struct CommonKeys
    {
        bool useDesignLoads = false;
        int connUpDown = 0;
        bool plateWall = false;
        bool computed = false;

        void bind(mrbase::io::cmdl::Properties& binder);
    };
    CommonKeys commonKeys() const;
    // Stores the values without a signal; the case emits its signals after
    // the read.
    void storeCommonKeys(const CommonKeys& keys);

private:
    bool m_useDesignLoads = false;
    int m_connUpDown = 0;
    bool m_plateWall = false;
    bool m_computed = false;
    bool m_debug = false;
    QString m_debugFile;
    QPointer<ConnectorListModel> m_model;
    QPointer<ConnectorSettings> m_connectorSettings;
    QPointer<Material> m_material;
};

} // namespace zeb::interface

#endif
