/*
 * Runs the saves and loads of project files and keeps their outcome for the page to query. The
 * public slots bundle the page's objects into a sections value that ends up in save or load, which
 * hand an attempt to inBothModes. A save attempt builds the whole text in memory, scrambles it if
 * asked and stores it; a load attempt undoes these steps and gives the text to the section
 * readers. Both attempts share the log, the error lines and the failure fields.
 */
#include "projectfile/TextFileIO.h"

#include "sections/ChangedValue.h"
#include "projectfile/FileHeader.h"
#include "projectfile/ProjectBytes.h"
#include "projectfile/StandardErrorTee.h"
#include "sections/ReadFailureRecord.h"

#include <exception>
#include <map>
#include <optional>

namespace zeb::interface {

namespace {

const char* modeTag(bool scrambled)
{
    return scrambled ? "(scr)" : "(plain)";
}

void restart(std::ostringstream& stream)
{
    stream.str(std::string());
    // str() replaces the characters only; a fail bit left from before would make the stream drop
    // every later write.
    stream.clear();
}

} // namespace

TextFileIO::TextFileIO(QObject* parent)
    : QObject(parent)
{
}

// Changes only which mode the next operation tries first.
void TextFileIO::setScramble(bool value)
{
    if (settings::assignChanged(m_scramble, value))
        emit scrambleChanged(m_scramble);
}

bool TextFileIO::saveCase(const QUrl& fileURL, Project* project, Material* material, ConnectorSettings* settings,
    CommonData* caseData)
{
    // Saving gets by with the base type; a load needs the concrete case, as FreshCopies creates
    // objects of the type it is given.
    return saveSections(fileURL, CaseSections<CommonData>{project, material, settings, caseData});
}

bool TextFileIO::loadCase(const QUrl& fileURL, bool withResults, Project* project, Material* material,
    ConnectorSettings* settings, CommonData* caseData)
{
    // The typed pointer makes the loadCase template the better match; passing caseData itself
    // would call this slot again without end.
    if (auto* krag = qobject_cast<KragData*>(caseData))
        return loadCase(fileURL, withResults, project, material, settings, krag);
    if (auto* konsole = qobject_cast<KonsoleData*>(caseData))
        return loadCase(fileURL, withResults, project, material, settings, konsole);
    if (auto* attika = qobject_cast<AttikaData*>(caseData))
        return loadCase(fileURL, withResults, project, material, settings, attika);
    // Reached when caseData is null or of none of the three types. No attempt runs, so the
    // previous operation's lines are replaced here.
    m_log.str("");
    m_err.str("TextFileIO: no section-force case to load into\n");
    return false;
}

bool TextFileIO::saveRectangular(QUrl fileURL, Project* project, CalculationParameters* calculationParameters,
    RectangularGeometry* geometry, Material* material, BalconyLoad* load, ConnectorSettings* connectorSettings,
    ConnectorIntervalsContainer* connectorIntervals, SupportReactions* reactions,
    ConnectorResultsContainer* connectorResults, ConnectorResultsContainer* connectorResultsRVF)
{
    // The initialisers go by position, and the last two share one type: the compiler would not
    // notice them swapped.
    return saveSections(fileURL,
        BalconySections<RectangularGeometry>{{project, calculationParameters, geometry, material, load,
            connectorSettings, connectorIntervals, reactions, connectorResults, connectorResultsRVF}});
}

bool TextFileIO::loadRectangular(QUrl fileURL, bool withResults, Project* project,
    CalculationParameters* calculationParameters, RectangularGeometry* geometry, Material* material,
    BalconyLoad* load, ConnectorSettings* connectorSettings, ConnectorIntervalsContainer* connectorIntervals,
    SupportReactions* reactions, ConnectorResultsContainer* connectorResults,
    ConnectorResultsContainer* connectorResultsRVF)
{
    return loadSections(fileURL, withResults,
        BalconySections<RectangularGeometry>{{project, calculationParameters, geometry, material, load,
            connectorSettings, connectorIntervals, reactions, connectorResults, connectorResultsRVF}});
}

bool TextFileIO::saveLShape(QUrl fileURL, Project* project, CalculationParameters* calculationParameters,
    LShapedGeometry* geometry, Material* material, BalconyLoad* load, ConnectorSettings* connectorSettings,
    ConnectorIntervalsContainer* connectorIntervals, SupportReactions* reactions,
    ConnectorResultsContainer* connectorResults, ConnectorResultsContainer* connectorResultsRVF)
{
    return saveSections(fileURL,
        BalconySections<LShapedGeometry>{{project, calculationParameters, geometry, material, load, connectorSettings,
            connectorIntervals, reactions, connectorResults, connectorResultsRVF}});
}

bool TextFileIO::loadLShape(QUrl fileURL, bool withResults, Project* project,
    CalculationParameters* calculationParameters, LShapedGeometry* geometry, Material* material, BalconyLoad* load,
    ConnectorSettings* connectorSettings, ConnectorIntervalsContainer* connectorIntervals,
    SupportReactions* reactions, ConnectorResultsContainer* connectorResults,
    ConnectorResultsContainer* connectorResultsRVF)
{
    return loadSections(fileURL, withResults,
        BalconySections<LShapedGeometry>{{project, calculationParameters, geometry, material, load, connectorSettings,
            connectorIntervals, reactions, connectorResults, connectorResultsRVF}});
}

QString TextFileIO::log() const
{
    return QString::fromStdString(m_log.str());
}

QString TextFileIO::err() const
{
    return QString::fromStdString(m_err.str());
}

bool TextFileIO::save(const QUrl& fileURL, const WriteSections& writeSections)
{
    m_failure = NoFailure;
    m_failureKey.clear();
    m_writeError = 0;
    if (inBothModes([&](bool scrambled) { return saveAttempt(fileURL, scrambled, writeSections); })) {
        // A failed first attempt may have left its number here although the second one stored the
        // file.
        m_writeError = 0;
        return true;
    }
    return false;
}

bool TextFileIO::load(const QUrl& fileURL, const ReadSections& readSections)
{
    // Stands unless an attempt finds a more exact reason. With plain configured and a plain file
    // lacking a key, the first attempt sets MissingKey; the scrambled one then finds no header and
    // leaves that in place.
    m_failure = NotAProjectFile;
    m_failureKey.clear();
    if (inBothModes([&](bool scrambled) { return loadAttempt(fileURL, scrambled, readSections); })) {
        m_failure = NoFailure;
        return true;
    }
    return false;
}

void TextFileIO::takeFailure(const ReadFailure& reason)
{
    static const std::map<ReadFailure::Kind, Failure> failures{{ReadFailure::Kind::None, Other},
        {ReadFailure::Kind::MissingKey, MissingKey}, {ReadFailure::Kind::UnreadableKey, UnreadableKey},
        {ReadFailure::Kind::RefusedValue, RefusedValue}, {ReadFailure::Kind::FreeBoundary, FreeBoundary},
        {ReadFailure::Kind::NoLength, NoLength}, {ReadFailure::Kind::WrongPageType, WrongPageType}};
    // at() throws for a kind without an entry, which inBothModes would report as an unexpected
    // error, so a new kind needs its pair above.
    m_failure = failures.at(reason.kind);
    m_failureKey = QString::fromStdString(reason.key);
}

bool TextFileIO::saveAttempt(const QUrl& fileURL, bool scrambled, const WriteSections& writeSections)
{
    const std::string path = fileURL.toLocalFile().toStdString();
    m_log << "Save '" << path << "' " << modeTag(scrambled) << '\n';

    const FileHeader header(fileURL);
    std::ostringstream text;
    header.writeHeader(text);
    // The file is not touched until the text is complete, so an exception from a section writer
    // leaves the old one as it was.
    writeSections(text);
    header.writeFooter(text);
    std::string bytes = text.str();
    if (scrambled)
        scrambleText(bytes);

    WriteError error;
    if (storeText(fileURL.toLocalFile(), bytes, error))
        return true;
    m_writeError = error.number;
    m_err << "failed to write '" << path << "': " << error.text.toStdString() << '\n';
    return false;
}

bool TextFileIO::loadAttempt(const QUrl& fileURL, bool scrambled, const ReadSections& readSections)
{
    m_log << "Read '" << fileURL.toLocalFile().toStdString() << "' " << modeTag(scrambled) << '\n';

    std::string text;
    QString error;
    if (!loadText(fileURL.toLocalFile(), text, error)) {
        m_err << "failed to read '" << fileURL.toLocalFile().toStdString() << "': " << error.toStdString() << '\n';
        // Stands for every refusal by loadText: a missing, oversized or only partly readable file
        // as well as one that would not open.
        m_failure = NotOpened;
        return false;
    }
    if (scrambled)
        descrambleText(text);
    // Only after descrambling: a scrambled carriage return is stored as 13 + 14 = 27 and would not
    // be recognised before.
    dropCarriageReturns(text);

    FileHeader header(fileURL);
    std::istringstream headerText(text);
    // Only a text read in its own mode holds a header; there the readers'
    // reasons for refusing a section tell what is wrong with the file.
    std::optional<StandardErrorTee> reasons;
    const ReadFailureRecord failures;
    const bool withHeader = header.readHeader(headerText);
    // Started after readHeader, so that anything it prints about a text in the wrong mode stays
    // out of m_err.
    if (withHeader)
        reasons.emplace(m_err);
    // Runs without a header too; withHeader decides only whether the reasons are kept.
    if (!readSections(text, header.fileVersion)) {
        if (withHeader)
            takeFailure(failures.first());
        return false;
    }
    m_log << "success\n";
    return true;
}

bool TextFileIO::inBothModes(const std::function<bool(bool scrambled)>& attempt)
{
    restart(m_log);
    restart(m_err);
    const auto guarded = [&](bool scrambled) {
        try {
            return attempt(scrambled);
        } catch (const std::exception& e) {
            m_err << "Unexpected error: " << e.what() << '\n';
        } catch (...) {
            m_err << "Unexpected error\n";
        }
        return false;
    };
    // The second attempt runs only when the first returned false or threw. With m_scramble false
    // the order is plain, then scrambled.
    return guarded(m_scramble) || guarded(!m_scramble);
}

} // namespace zeb::interface
