#ifndef QUARIX_PROJECTFILE_TEXTFILEIO_H
#define QUARIX_PROJECTFILE_TEXTFILEIO_H

#include "cases/AttikaData.h"
#include "cases/CommonData.h"
#include "cases/KonsoleData.h"
#include "cases/KragData.h"
#include "design/ConnectorResultsContainer.h"
#include "model/BalconyLoad.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/LShapedGeometry.h"
#include "model/Material.h"
#include "model/Project.h"
#include "model/RectangularGeometry.h"
#include "model/SupportReactions.h"
#include "projectfile/BalconySections.h"
#include "projectfile/CaseSections.h"
#include "projectfile/FreshCopies.h"
#include "sections/ReadFailure.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>

namespace zeb::interface {

// Saves the data objects of a model page as one project file and loads them
// back: a header, one section per object in the page type's order, a footer.
// The text is stored scrambled or plain as scramble says; every operation
// that fails in that mode is tried once more in the other one, so files of
// either kind load whatever the setting.
//
// A load reads the file into fresh copies of the page's objects first and
// applies it to the page only when every section read: a failed load leaves
// the page as it was. A save replaces the file only when every byte was
// written. No exception leaves an operation; it counts as a failure.
//
// log() and err() hold the progress and error lines of the last operation,
// both attempts included; err() also holds why a section of a file in the
// attempt's mode was refused. failure() and failureKey() tell why the last
// load failed, and writeError() why the last save failed, for a sentence in
// the user's language. All object pointers
// must be valid.
class TextFileIO : public QObject
{
    Q_OBJECT
    // The configured mode: true stores scrambled files.
    Q_PROPERTY(bool scramble READ scramble WRITE setScramble NOTIFY scrambleChanged)

public:
    // Why a load failed; Other for a value refused without a key of its own.
    enum Failure {
        NoFailure,
        NotOpened,       // the file could not be opened
        NotAProjectFile, // read in either mode, the text has no header
        WrongPageType,   // the key is the page type the file names
        MissingKey,
        UnreadableKey,
        RefusedValue,
        FreeBoundary,    // the key lays connectors along a boundary the page shows free
        NoLength,        // the key holds a negative length, or a connector of none
        Other
    };
    Q_ENUM(Failure)

    explicit TextFileIO(QObject* parent = nullptr);

    bool scramble() const { return m_scramble; }
    void setScramble(bool value);

    // The load of one section-force case, read through fresh copies of its
    // own type.
    template <typename Case>
    bool loadCase(const QUrl& fileURL, bool withResults, Project* project, Material* material,
        ConnectorSettings* settings, Case* caseData)
    {
        return loadSections(fileURL, withResults, CaseSections<Case>{project, material, settings, caseData});
    }

public slots:
    // The save and load of the section-force pages, for whichever of the
    // three cases the page holds.
    bool saveCase(const QUrl& fileURL, zeb::interface::Project* project, zeb::interface::Material* material,
        zeb::interface::ConnectorSettings* settings, zeb::interface::CommonData* caseData);
    bool loadCase(const QUrl& fileURL, bool withResults, zeb::interface::Project* project,
        zeb::interface::Material* material, zeb::interface::ConnectorSettings* settings,
        zeb::interface::CommonData* caseData);
    bool saveRectangular(QUrl fileURL, zeb::interface::Project* project,
        zeb::interface::CalculationParameters* calculationParameters, zeb::interface::RectangularGeometry* geometry,
        zeb::interface::Material* material, zeb::interface::BalconyLoad* load,
        zeb::interface::ConnectorSettings* connectorSettings,
        zeb::interface::ConnectorIntervalsContainer* connectorIntervals, zeb::interface::SupportReactions* reactions,
        zeb::interface::ConnectorResultsContainer* connectorResults,
        zeb::interface::ConnectorResultsContainer* connectorResultsRVF);
    bool loadRectangular(QUrl fileURL, bool withResults, zeb::interface::Project* project,
        zeb::interface::CalculationParameters* calculationParameters, zeb::interface::RectangularGeometry* geometry,
        zeb::interface::Material* material, zeb::interface::BalconyLoad* load,
        zeb::interface::ConnectorSettings* connectorSettings,
        zeb::interface::ConnectorIntervalsContainer* connectorIntervals, zeb::interface::SupportReactions* reactions,
        zeb::interface::ConnectorResultsContainer* connectorResults,
        zeb::interface::ConnectorResultsContainer* connectorResultsRVF);
    bool saveLShape(QUrl fileURL, zeb::interface::Project* project,
        zeb::interface::CalculationParameters* calculationParameters, zeb::interface::LShapedGeometry* geometry,
        zeb::interface::Material* material, zeb::interface::BalconyLoad* load,
        zeb::interface::ConnectorSettings* connectorSettings,
        zeb::interface::ConnectorIntervalsContainer* connectorIntervals, zeb::interface::SupportReactions* reactions,
        zeb::interface::ConnectorResultsContainer* connectorResults,
        zeb::interface::ConnectorResultsContainer* connectorResultsRVF);
    bool loadLShape(QUrl fileURL, bool withResults, zeb::interface::Project* project,
        zeb::interface::CalculationParameters* calculationParameters, zeb::interface::LShapedGeometry* geometry,
        zeb::interface::Material* material, zeb::interface::BalconyLoad* load,
        zeb::interface::ConnectorSettings* connectorSettings,
        zeb::interface::ConnectorIntervalsContainer* connectorIntervals, zeb::interface::SupportReactions* reactions,
        zeb::interface::ConnectorResultsContainer* connectorResults,
        zeb::interface::ConnectorResultsContainer* connectorResultsRVF);

    // The progress and error lines of the last operation (UTF-8).
    QString log() const;
    QString err() const;
    // Why the last load failed (NoFailure after a save or a load that
    // succeeded) and the key it concerns, if any.
    int failure() const { return m_failure; }
    QString failureKey() const { return m_failureKey; }
    // The system's error number of the last failed save (see WriteError),
    // for StandardPaths.writeCause; 0 after a save that succeeded.
    int writeError() const { return m_writeError; }

signals:
    void scrambleChanged(bool val);

private:
    using ReadSections = std::function<bool(const std::string& text, const QVersionNumber& fileVersion)>;
    using WriteSections = std::function<void(std::ostream& os)>;

    // The save and load of a page's sections, a balcony's or a case's.
    template <typename Sections>
    bool saveSections(const QUrl& fileURL, const Sections& page)
    {
        return save(fileURL, [&](std::ostream& os) { page.write(os); });
    }
    // Reads into fresh copies of the page's objects, then, when every
    // section read, into the page's objects themselves.
    template <typename Sections>
    bool loadSections(const QUrl& fileURL, bool withResults, const Sections& page)
    {
        return load(fileURL, [&](const std::string& text, const QVersionNumber& version) {
            FreshCopies copies;
            return page.copyInto(copies).read(text, version, withResults, m_err)
                && page.read(text, version, withResults, m_err);
        });
    }

    bool save(const QUrl& fileURL, const WriteSections& writeSections);
    bool load(const QUrl& fileURL, const ReadSections& readSections);
    bool saveAttempt(const QUrl& fileURL, bool scrambled, const WriteSections& writeSections);
    // For a text with a header, the readers' reasons for refusing a section
    // reach err as well.
    bool loadAttempt(const QUrl& fileURL, bool scrambled, const ReadSections& readSections);
    // Empties both streams, runs attempt in the configured mode and, when
    // that fails, in the other one. An exception fails its attempt.
    bool inBothModes(const std::function<bool(bool scrambled)>& attempt);

    // Takes the reason a section reader gave for refusing a text with a header.
    void takeFailure(const ReadFailure& reason);

    bool m_scramble = false;
    std::ostringstream m_log;
    std::ostringstream m_err;
    Failure m_failure = NoFailure;
    QString m_failureKey;
    int m_writeError = 0;
};

} // namespace zeb::interface

#endif
