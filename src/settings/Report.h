/*
 * Declares the report options as Qt properties: seven switches and one file path. A change through
 * a setter is announced by that property's own signal, while load and save move the whole set from
 * or to a store that the caller passes in. Construction alone gives usable values, and load then
 * puts the stored ones in their place.
 */
#ifndef QUARIX_SETTINGS_REPORT_H
#define QUARIX_SETTINGS_REPORT_H

#include <QObject>
#include <QString>

// Enough for the reference parameters of load and save; the source file includes the full class.
class QSettings;

namespace zeb::settings {

// What the PDF reports show, and where the calculation logs go.
class Report : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool openAfterSave READ openAfterSave WRITE setOpenAfterSave NOTIFY openAfterSaveChanged)
    Q_PROPERTY(bool views READ views WRITE setViews NOTIFY viewsChanged)
    Q_PROPERTY(bool reactions READ reactions WRITE setReactions NOTIFY reactionsChanged)
    Q_PROPERTY(bool arrangements READ arrangements WRITE setArrangements NOTIFY arrangementsChanged)
    Q_PROPERTY(bool sketches READ sketches WRITE setSketches NOTIFY sketchesChanged)
    Q_PROPERTY(bool boundaryLayout READ boundaryLayout WRITE setBoundaryLayout NOTIFY boundaryLayoutChanged)
    // Whether calculations write their logs, and the file that receives them.
    Q_PROPERTY(bool debug READ debug WRITE setDebug NOTIFY debugChanged)
    Q_PROPERTY(QString debugFile READ debugFile WRITE setDebugFile NOTIFY debugFileChanged)

public:
    explicit Report(QObject* parent = nullptr);

    bool openAfterSave() const;
    bool views() const;
    bool reactions() const;
    bool arrangements() const;
    bool sketches() const;
    bool boundaryLayout() const;
    bool debug() const;
    QString debugFile() const;
    void setOpenAfterSave(bool value);
    void setViews(bool value);
    void setReactions(bool value);
    void setArrangements(bool value);
    void setSketches(bool value);
    void setBoundaryLayout(bool value);
    // Leaves debugFile as it is: turning the log on or off does not touch the path.
    void setDebug(bool value);
    void setDebugFile(const QString& value);

    // Emits no signal, so it belongs before the point where views bind to the properties.
    void load(QSettings& store);
    // Writes every option, including those still at their default, and changes nothing in the
    // object.
    void save(QSettings& store) const;
    // Back to the values of a first start, which construction gives as
    // well; emits every signal.
    void reset();

signals:
    void openAfterSaveChanged(bool openAfterSave);
    void viewsChanged(bool views);
    void reactionsChanged(bool reactions);
    void arrangementsChanged(bool arrangements);
    void sketchesChanged(bool sketches);
    void boundaryLayoutChanged(bool boundaryLayout);
    void debugChanged(bool debug);
    void debugFileChanged(const QString& debugFile);

private:
    void assignDefaults();

    // A switch added here needs a value in assignDefaults and load, a line in save and a signal in
    // reset.
    bool m_openAfterSave;
    bool m_views;
    bool m_reactions;
    bool m_arrangements;
    bool m_sketches;
    bool m_boundaryLayout;
    bool m_debug;
    // Empty by default; the setter takes the text without checking that it names a usable file.
    QString m_debugFile;
};

} // namespace zeb::settings

#endif
