// Opens arbitrary bytes as a project file on the page that the text names as
// its type, as "Laden" does, without a window: the page's data objects are
// made as the page makes them, the bytes are stored as a file and the
// project file loads it with its results, first in the mode the setting
// names, then in the other one. Whatever the bytes, the load ends in true or
// false. A false load leaves every object of the page as it was; after a
// true one the page holds what its readers promise: every container as many
// boundaries as the page, each list of them fitting its boundary and
// interval counts, no intervals on a boundary the page shows free, an
// analysis input with columns only where the page offers them, a column at
// a boundary's end only as its corner's, the page's own balcony type, once
// the page has fitted the connectors' rib heights (as it does after its
// settings settle) every connector's rib height one the page gives it
// (RibHeightRule), and
// on a case page a list of the case's connectors that holds each of its
// records, and no more than a file may hold. A crash, a sanitizer's
// report, a hang, runaway memory or a broken promise is a fault. Half of
// the mutations are the fuzzer's own; the others change the shape of lists
// (ListMutation) or a whole number (NumberMutation), as hand edits do.

#include "ListMutation.h"
#include "NumberMutation.h"

#include "analysis/AnalysisInput.h"
#include "cases/AttikaData.h"
#include "cases/CasePage.h"
#include "cases/KonsoleData.h"
#include "cases/KragData.h"
#include "design/BalconyPageFixture.h"
#include "design/Calculator.h"
#include "design/ConnectorResultsContainer.h"
#include "cases/ConnectorLists.h"
#include "model/BalconyGeometry.h"
#include "model/ConnectorBoundaries.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/Project.h"
#include "model/RibHeightRule.h"
#include "model/SupportReactions.h"
#include "model/constants/Reinforcement.h"
#include "model/constants/RibHeights.h"
#include "projectfile/TextFileIO.h"
#include "sections/SectionText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using quarix::test::BalconyPage;
using quarix::test::PageKind;
using zeb::interface::BalconyGeometry;
using zeb::interface::BoundaryType;
using zeb::interface::ConnectorIntervalsContainer;
using zeb::interface::ConnectorResultsContainer;
using zeb::interface::ConnectorSettings;
using zeb::interface::Project;
using zeb::interface::RibHeightRule;
using zeb::interface::SupportReactions;
using zeb::interface::TextFileIO;

// The base names of the seven pages as a file's projectType names them: the
// four balcony pages in the order of PageKind, then the line-load case, the
// bracket and the parapet.
const std::array<std::string, 7> pageTypes{
    "cantilever", "loggia", "innerCorner", "outerCorner", "krag", "konsole", "attika"};

// The page whose type the text names; a text that names none is opened on a
// page picked by its length, so that a file of no page is opened as well.
std::size_t pageOf(const std::string& text)
{
    const std::size_t key = text.find("projectType");
    const std::size_t open = key == std::string::npos ? key : text.find('"', key);
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close != std::string::npos) {
        const std::string type = text.substr(open + 1, close - open - 1);
        for (std::size_t page = 0; page < pageTypes.size(); ++page) {
            if (pageTypes[page] == type)
                return page;
        }
    }
    return text.size() % pageTypes.size();
}

// Where the sanitizers report: the fuzzer closes the standard error stream,
// which the readers would flood (-close_fd_mask=2).
[[noreturn]] void fault(const char* what)
{
    __sanitizer_report_error_summary(what);
    std::abort();
}

// Each list holds one inner list per boundary of the page, and on every
// boundary all hold as many elements as the first, no more than most.
template <typename First, typename... Rest>
bool fitBoundaries(std::size_t boundaries, std::size_t most, const std::vector<std::vector<First>>& first,
    const std::vector<std::vector<Rest>>&... rest)
{
    return first.size() == boundaries && zeb::interface::haveSameShape(first, rest...)
        && std::all_of(first.begin(), first.end(), [most](const auto& inner) { return inner.size() <= most; });
}

void checkIntervals(const ConnectorIntervalsContainer& intervals, std::size_t boundaries, int balconyType)
{
    if (!fitBoundaries(boundaries, ConnectorIntervalsContainer::maxIntervals, intervals.lengths(), intervals.types(),
            intervals.alts(), intervals.ribHeights()))
        fault("the loaded intervals do not fit the page's boundaries");
    for (std::size_t b = 0; b < boundaries; ++b) {
        if (!intervals.lengths()[b].empty()
            && !zeb::interface::ConnectorBoundaries::carries(balconyType, static_cast<int>(b)))
            fault("a boundary that the page shows free holds intervals");
    }
}

// The rib heights a page gives, worked out here from the slab alone and not
// by RibHeightRule, whose result the check compares with them.
struct RibTable
{
    // The slab where it meets the building, less the covers.
    int room;
    int standard;
    std::vector<int> own;
};

bool atPlateLevel(const BalconyGeometry& geometry)
{
    return geometry.connType() == QLatin1String("PP") && geometry.connUpDown() == 0;
}

bool held(int row, const BalconyGeometry& geometry)
{
    return zeb::interface::constants::RibHeights::holds(row, geometry.thicknessIn(), geometry.thicknessPlate(),
        geometry.suppWidth(), geometry.connType(), geometry.connUpDown());
}

// The page's settle of a file: the connector as high as the slab where it
// meets the building; the file's standard rib height where it is a row the
// slab holds, else the highest row the slab holds (110 where the slab is
// hinged or holds none); the alternative the next lower row (130 for 110)
// where it fits the room, else the standard one, as it is on the outer
// corner with a level step or at a wall.
RibTable settleRibHeights(ConnectorSettings& settings, const BalconyGeometry& geometry, bool outerCorner)
{
    const std::vector<int>& rows = zeb::interface::constants::RibHeights::rows();
    const int height = atPlateLevel(geometry) ? std::min(geometry.thicknessIn(), geometry.thicknessPlate())
                                              : geometry.thicknessIn();
    settings.setHeight(height);
    RibTable table{height - 2 * zeb::interface::constants::Reinforcement().getMinConcreteToRibDistance(false), 0, {}};
    const int file = settings.profileDist();
    const bool fileRow = std::find(rows.begin(), rows.end(), file) != rows.end();
    table.standard = rows.front();
    if (fileRow && held(file, geometry)) {
        table.standard = file;
    } else if (!settings.simplySupported()) {
        for (const int row : rows) {
            if (held(row, geometry))
                table.standard = row;
        }
    }
    settings.setProfileDist(table.standard);
    const auto at = std::find(rows.begin(), rows.end(), table.standard);
    const int lower = at == rows.begin() ? rows[1] : *(at - 1);
    const bool blocked = outerCorner && geometry.connUpDown() != 0;
    settings.setProfileDistAlt(!blocked && lower <= table.room ? lower : table.standard);
    const int floating = table.standard == rows.front() ? settings.profileDistAlt() : rows.front();
    std::vector<int> candidates{table.standard, settings.profileDistAlt(), floating};
    for (const int row : rows) {
        if (held(row, geometry))
            candidates.push_back(row);
    }
    for (const int candidate : candidates) {
        if ((candidate <= table.room || candidate == table.standard)
            && std::find(table.own.begin(), table.own.end(), candidate) == table.own.end())
            table.own.push_back(candidate);
    }
    std::sort(table.own.begin(), table.own.end());
    return table;
}

// What the page gives an interval of the file's rib height inFile.
double expectedRibHeight(const RibTable& table, BoundaryType type, bool alt, double inFile)
{
    if (type != BoundaryType::MV && type != BoundaryType::V)
        return inFile;
    if (!alt)
        return table.standard;
    double given = table.own.front();
    for (const int own : table.own) {
        if (own <= inFile)
            given = own;
    }
    return given;
}

// After the page's settle, every connector has the standard rib height, or
// one of its own the page offers: the file's where it does, else the highest
// below it (the lowest where none is).
void checkRibHeights(
    ConnectorIntervalsContainer& intervals, ConnectorSettings& settings, const BalconyGeometry& geometry, bool outerCorner)
{
    const RibTable table = settleRibHeights(settings, geometry, outerCorner);
    const auto inFile = intervals.ribHeights();
    intervals.fitRibHeights(RibHeightRule(settings, geometry));
    const auto& types = intervals.types();
    for (std::size_t b = 0; b < types.size(); ++b) {
        for (std::size_t j = 0; j < types[b].size(); ++j) {
            const double expected = expectedRibHeight(table, types[b][j], intervals.alts()[b][j], inFile[b][j]);
            if (intervals.ribHeights()[b][j] != expected)
                fault("a connector has a rib height the page does not give it");
        }
    }
}

void checkReactions(const SupportReactions& reactions, std::size_t boundaries)
{
    if (!fitBoundaries(boundaries, SupportReactions::maxPoints, reactions.positions(), reactions.forces(),
            reactions.moments(), reactions.otherForces(), reactions.otherMoments()))
        fault("the loaded reactions do not fit the page's boundaries");
}

std::size_t lengthOf(const QVariant& list)
{
    return static_cast<std::size_t>(list.toList().size());
}

// Whether every element of list is an index below end.
bool indicesBelow(const QVariant& list, std::size_t end)
{
    const QVariantList indices = list.toList();
    return std::all_of(indices.begin(), indices.end(), [end](const QVariant& index) {
        return index.toInt() >= 0 && static_cast<std::size_t>(index.toInt()) < end;
    });
}

using ResultsList = QVariant (ConnectorResultsContainer::*)(uint) const;
// The lists of one value per interval, as many as the rib numbers.
const std::array<ResultsList, 12> perInterval{&ConnectorResultsContainer::getCapacities,
    &ConnectorResultsContainer::getMaxMomentsPerRib, &ConnectorResultsContainer::getMaxForcesPerRib,
    &ConnectorResultsContainer::getMoments, &ConnectorResultsContainer::getForces,
    &ConnectorResultsContainer::getReinforcement, &ConnectorResultsContainer::getReinforcementInside,
    &ConnectorResultsContainer::getOtherMoments, &ConnectorResultsContainer::getOtherForces,
    &ConnectorResultsContainer::getOtherMomentSituations, &ConnectorResultsContainer::getOtherForceSituations,
    &ConnectorResultsContainer::getHogging};
// The user's choices per interval, which may be fewer.
const std::array<ResultsList, 3> choices{&ConnectorResultsContainer::getTypes, &ConnectorResultsContainer::getBent,
    &ConnectorResultsContainer::getSelectedRibNumbers};

// On every boundary of the page: one value per interval in every
// per-interval list, no more choices than intervals a boundary may hold, and
// failed intervals that are intervals of the boundary.
void checkResults(const ConnectorResultsContainer& results, std::size_t boundaries)
{
    if (static_cast<std::size_t>(results.numBoundaries()) != boundaries)
        fault("the loaded results hold another number of boundaries than the page");
    const std::size_t most = ConnectorIntervalsContainer::maxIntervals;
    for (uint b = 0; b < boundaries; ++b) {
        const std::size_t intervals = lengthOf(results.getRibNumbers(b));
        const auto perIntervalFits = [&](ResultsList list) { return lengthOf((results.*list)(b)) == intervals; };
        const auto choiceFits = [&](ResultsList list) { return lengthOf((results.*list)(b)) <= most; };
        if (intervals > most || !std::all_of(perInterval.begin(), perInterval.end(), perIntervalFits)
            || !std::all_of(choices.begin(), choices.end(), choiceFits))
            fault("the loaded results do not fit their intervals");
        if (!indicesBelow(results.getFailed(b), intervals))
            fault("a loaded failed interval is none of its boundary");
    }
}

// The analysis input built from the page stands the slab on columns only at
// places the page offers, each on its boundary between its ends (a column at
// an end is its corner's), in lists of one entry per corner and per
// boundary.
void checkColumns(const BalconyGeometry& geometry)
{
    zeb::fem::AnalysisInput input;
    zeb::interface::setColumns(input, geometry);
    const auto count = static_cast<std::size_t>(geometry.numBoundaries());
    if (input.cornerColumns.size() != count || input.boundaryColumns.size() != count)
        fault("the analysis input's column lists do not fit the shape");
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<double>& fractions = input.boundaryColumns[i];
        const bool cornerOffered = !input.cornerColumns[i] || geometry.possibleCornerColumns()[i];
        const bool boundaryOffered = fractions.empty() || geometry.possibleBoundaryColumns()[i];
        const bool onBoundary
            = std::all_of(fractions.begin(), fractions.end(), [](double s) { return s > 0.0 && s < 1.0; });
        if (!cornerOffered || !boundaryOffered || !onBoundary)
            fault("the analysis input stands the slab on a column the page does not offer");
    }
}

// One page's objects and how the page loads a file into them.
class Page
{
public:
    virtual ~Page() = default;
    virtual bool load(TextFileIO& io, const QUrl& url) = 0;
    // Every section the page's objects write, which holds all they store.
    virtual std::string sections() = 0;
    // What the page does with a file it loaded, and what must hold then.
    virtual void afterLoad() = 0;
};

class BalconyFile : public Page
{
public:
    explicit BalconyFile(PageKind kind)
        : m_page(kind)
        , m_boundaries(static_cast<std::size_t>(m_page.intervals.numBoundaries()))
        , m_balconyType(geometry().balconyType())
    {
        m_project.setType(QString::fromStdString(pageTypes[static_cast<std::size_t>(kind)]));
    }

    bool load(TextFileIO& io, const QUrl& url) override
    {
        BalconyPage& p = m_page;
        if (p.kind == PageKind::OuterCorner) {
            return io.loadLShape(url, true, &m_project, &p.parameters, &p.lShape, &p.material, &p.load, &p.settings,
                &p.intervals, &p.reactions, &p.results, &p.resultsRVF);
        }
        return io.loadRectangular(url, true, &m_project, &p.parameters, &p.rectangle, &p.material, &p.load,
            &p.settings, &p.intervals, &p.reactions, &p.results, &p.resultsRVF);
    }

    std::string sections() override
    {
        BalconyPage& p = m_page;
        std::ostringstream text;
        m_project.writeSection(text);
        p.parameters.writeSection(text);
        if (p.kind == PageKind::OuterCorner)
            p.lShape.writeSection(text);
        else
            p.rectangle.writeSection(text);
        p.material.writeSection(text);
        p.load.writeSection(text);
        p.settings.writeSection(text);
        p.intervals.writeSection(text);
        p.reactions.writeSection(text);
        p.results.writeSection(text);
        p.resultsRVF.writeSection(text);
        return text.str();
    }

    void afterLoad() override
    {
        BalconyPage& p = m_page;
        checkIntervals(p.intervals, m_boundaries, m_balconyType);
        checkRibHeights(p.intervals, p.settings, geometry(), p.kind == PageKind::OuterCorner);
        checkReactions(p.reactions, m_boundaries);
        checkResults(p.results, m_boundaries);
        checkResults(p.resultsRVF, m_boundaries);
        if (p.load.numBoundaries() != geometry().numBoundaries())
            fault("the loaded line loads do not fit the shape");
        checkColumns(geometry());
        if (geometry().balconyType() != m_balconyType)
            fault("the page took the balcony type of the file");
    }

private:
    const BalconyGeometry& geometry() const
    {
        if (m_page.kind == PageKind::OuterCorner)
            return m_page.lShape;
        return m_page.rectangle;
    }

    Project m_project;
    BalconyPage m_page;
    // The boundaries that carry connectors and the balcony type, as the page set them.
    const std::size_t m_boundaries;
    const int m_balconyType;
};

// The connector records of a case; the parapet holds one result or none.
template <typename Case>
std::size_t recordCount(const Case& data)
{
    return data.records().size();
}

std::size_t recordCount(const zeb::interface::AttikaData& data)
{
    return data.result().vendor.isEmpty() ? 0 : 1;
}

template <typename Case>
class CaseFile : public Page
{
public:
    explicit CaseFile(const std::string& type) { m_project.setType(QString::fromStdString(type)); }

    bool load(TextFileIO& io, const QUrl& url) override
    {
        return io.loadCase(url, true, &m_project, &m_page.material, &m_page.settings, &m_page.data);
    }

    std::string sections() override
    {
        std::ostringstream text;
        m_project.writeSection(text);
        m_page.material.writeSection(text);
        m_page.settings.writeSection(text);
        m_page.data.writeSection(text);
        text << "rows " << m_page.model.rowCount() << '\n';
        return text.str();
    }

    // The page lists the file's connectors through its own inputs: each of
    // the case's records once.
    void afterLoad() override
    {
        m_page.data.relist();
        const std::size_t rows = static_cast<std::size_t>(m_page.model.rowCount());
        if (rows != recordCount(m_page.data) || rows > zeb::interface::ConnectorLists<int>::maxRecords)
            fault("the case's list does not hold its records");
    }

private:
    Project m_project;
    CasePage<Case> m_page;
};

std::unique_ptr<Page> makePage(std::size_t page)
{
    switch (page) {
    case 4:
        return std::make_unique<CaseFile<zeb::interface::KragData>>(pageTypes[page]);
    case 5:
        return std::make_unique<CaseFile<zeb::interface::KonsoleData>>(pageTypes[page]);
    case 6:
        return std::make_unique<CaseFile<zeb::interface::AttikaData>>(pageTypes[page]);
    default:
        return std::make_unique<BalconyFile>(static_cast<PageKind>(page));
    }
}

// The settings, read by the calculation parameters of old files, in a
// folder of their own, never the user's; the file the bytes are stored in.
struct Environment
{
    Environment()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("MORVANE"));
        QCoreApplication::setApplicationName(QStringLiteral("QUARIX"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(QStringLiteral("settings")));
    }

    QTemporaryDir folder;
    const QUrl file = QUrl::fromLocalFile(folder.filePath(QStringLiteral("opened.qxt")));
};

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(
    std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    const auto choice = random() % 4;
    if (choice >= 2) {
        std::string text(reinterpret_cast<const char*>(data), size);
        const bool changed = choice == 2 ? ListMutation::apply(text, random) : NumberMutation::apply(text, random);
        if (changed && text.size() <= maxSize) {
            text.copy(reinterpret_cast<char*>(data), text.size());
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "projectfile_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const Environment environment;

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    QFile file(environment.file.toLocalFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.data(), qint64(size)) != qint64(size))
        fault("cannot store the bytes");
    file.close();

    const std::unique_ptr<Page> page = makePage(pageOf(bytes));
    const std::string before = page->sections();
    TextFileIO io;
    // Either mode first: a file stored in the other one is read second.
    io.setScramble(size % 2 == 1);
    if (page->load(io, environment.file))
        page->afterLoad();
    else if (page->sections() != before)
        fault("a load that failed changed the page");
    return 0;
}
