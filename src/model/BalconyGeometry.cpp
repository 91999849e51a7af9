/*
 * Holds the sizes, extensions, connection data and columns of a balcony shape, serves them to QML
 * and writes and reads them as a text section. The outline is described by boundary runs, each
 * naming its start corner, end corner and axis, and columns stand either at corners (flags) or
 * along a boundary (fractions from 0 to 1). Plain C++ methods do the work and throw on bad input,
 * while the methods facing QML wrap them in catchForQml and emit signals. Reading a section
 * bypasses the setters, so it ends by emitting the stored values itself.
 */
#include "model/BalconyGeometry.h"

#include "model/ConnectorBoundaries.h"
#include "model/QmlError.h"
#include "model/VariantConverters.h"
#include "sections/SectionReader.h"
#include "sections/SectionText.h"
#include "sections/SectionWriter.h"

#include <QCoreApplication>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace zeb::interface {

using mrbase::io::cmdl::ParameterList;

namespace {

// Gives [[x0, y0], [x1, y1]] in whole units, the run's start corner first.
QVariant pointsToVariant(const BalconyGeometry::Segment& segment)
{
    return QVariantList{intsToVariant({segment[0][0], segment[0][1]}), intsToVariant({segment[1][0], segment[1][1]})};
}

QVariant pointsToDoubleVariant(const BalconyGeometry::Segment& segment)
{
    return QVariantList{doublesToVariant({double(segment[0][0]), double(segment[0][1])}),
                        doublesToVariant({double(segment[1][0]), double(segment[1][1])})};
}

// The last index holding exactly value, or -1.
int lastIndexOf(const std::vector<double>& values, double value)
{
    // Searching backwards finds the last match first. In {0, 0.5, 0} the value 0 is found at
    // rbegin, so rend - found is 3 and the index is 2. The comparison is exact: 0.0001 does not
    // count as 0.
    const auto found = std::find(values.rbegin(), values.rend(), value);
    return found == values.rend() ? -1 : static_cast<int>(values.rend() - found) - 1;
}

// The value the list getters hand to catchForQml for a call that fails, so a script gets an empty
// list.
const QVariant noList = QVariantList();

// The index that locate finds at the view point Xvar = [x, y] if it is
// possible, else -1; a point without two coordinates hits nothing.
template <typename Locate>
int possibleHit(const QVariant& Xvar, const std::vector<bool>& possible, Locate locate)
{
    const std::vector<double> point = variantToDoubles(Xvar);
    if (point.size() < 2)
        return -1;
    const int index = locate(point[0], point[1]);
    // The sign is tested first because locate reports a miss as a negative index, which must not
    // reach possible[index].
    return index >= 0 && possible[index] ? index : -1;
}

} // namespace

// The outline is closed, so it has as many corners as boundaries and one count sizes all four
// lists. Other methods index these lists without a check of their own, so their sizes must never
// change. At first no column is possible and none is set.
BalconyGeometry::BalconyGeometry(int numBoundaries, const char* shapeClass, const char* shapeTitle, QObject* parent)
    : QObject(parent),
      m_numBoundaries(numBoundaries),
      m_shapeClass(shapeClass),
      m_shapeTitle(shapeTitle),
      m_possibleCornerColumns(numBoundaries, false),
      m_cornerColumns(numBoundaries, false),
      m_possibleBoundaryColumns(numBoundaries, false),
      m_boundaryColumns(numBoundaries)
{
}

// Stores before it emits, so a slot that reads the property back sees the new value. An equal
// value ends here without a signal, which also stops two properties bound to each other from
// notifying one another endlessly.
template <typename T, typename Signal>
void BalconyGeometry::assign(T& member, const T& value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    emit(this->*changed)(value);
}

void BalconyGeometry::setThicknessOut(int value)
{
    assign(m_thicknessOut, value, &BalconyGeometry::thicknessOutChanged);
}

void BalconyGeometry::setThicknessIn(int value)
{
    assign(m_thicknessIn, value, &BalconyGeometry::thicknessInChanged);
}

void BalconyGeometry::setThicknessPlate(int value)
{
    assign(m_thicknessPlate, value, &BalconyGeometry::thicknessPlateChanged);
}

// Unlike the setters built on assign, this one stores without a signal; balconyTypeChanged goes
// out from emitStoredValues.
void BalconyGeometry::setBalconyType(int value)
{
    m_balconyType = value;
}

void BalconyGeometry::setLength1(int value)
{
    assign(m_length1, value, &BalconyGeometry::length1Changed);
}

void BalconyGeometry::setLength2(int value)
{
    assign(m_length2, value, &BalconyGeometry::length2Changed);
}

void BalconyGeometry::setWidth1(int value)
{
    assign(m_width1, value, &BalconyGeometry::width1Changed);
}

void BalconyGeometry::setWidth2(int value)
{
    assign(m_width2, value, &BalconyGeometry::width2Changed);
}

void BalconyGeometry::setExtLeft(int value)
{
    assign(m_extLeft, value, &BalconyGeometry::extLeftChanged);
}

void BalconyGeometry::setExtRight(int value)
{
    assign(m_extRight, value, &BalconyGeometry::extRightChanged);
}

void BalconyGeometry::setExtTop(int value)
{
    assign(m_extTop, value, &BalconyGeometry::extTopChanged);
}

void BalconyGeometry::setExtBottom(int value)
{
    assign(m_extBottom, value, &BalconyGeometry::extBottomChanged);
}

void BalconyGeometry::setWithExtLeft(bool value)
{
    assign(m_withExtLeft, value, &BalconyGeometry::withExtLeftChanged);
}

void BalconyGeometry::setWithExtRight(bool value)
{
    assign(m_withExtRight, value, &BalconyGeometry::withExtRightChanged);
}

void BalconyGeometry::setWithExtTop(bool value)
{
    assign(m_withExtTop, value, &BalconyGeometry::withExtTopChanged);
}

void BalconyGeometry::setWithExtBottom(bool value)
{
    assign(m_withExtBottom, value, &BalconyGeometry::withExtBottomChanged);
}

void BalconyGeometry::setConnType(const QString& value)
{
    if (!isConnTypeToken(value.toStdString())) {
        throwQmlError(this, QStringLiteral("Connection type must be one word: \"%1\"").arg(value));
        // The old type stays in place and no signal goes out. readSection applies the same test to
        // the type in a file, so text accepted here also passes there.
        return;
    }
    assign(m_connType, value, &BalconyGeometry::connTypeChanged);
}

// Adds in 64 bits and clamps the total, because an int overflow would be undefined: 2147483647 + 1
// gives 2147483647. The lower limit is -2147483647, so the result can also be negated without
// overflow.
int BalconyGeometry::sumOf(std::initializer_list<int> lengths)
{
    long long sum = 0;
    for (const int length : lengths)
        sum += length;
    const long long most = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(sum, -most, most));
}

// Both ends count as on the boundary, and a boundary without columns passes. NaN fails both
// comparisons and is therefore refused.
bool BalconyGeometry::onTheirBoundaries(const std::vector<std::vector<double>>& fractions)
{
    return std::all_of(fractions.begin(), fractions.end(), [](const std::vector<double>& boundary) {
        return std::all_of(boundary.begin(), boundary.end(), [](double t) { return t >= 0.0 && t <= 1.0; });
    });
}

bool BalconyGeometry::isConnTypeToken(const std::string& value)
{
    // The cast matters: a char outside ASCII may be negative, and isspace and iscntrl are
    // undefined for negative values other than EOF.
    return !value.empty() && std::none_of(value.begin(), value.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)) || c == '#';
    });
}

// Returns the key of the first length out of range, or null when all fit; readSection names that
// key in its refusal. Only the lengths listed by usedLengths are looked at.
const char* BalconyGeometry::lengthOutOfRange() const
{
    const std::vector<UsedLength> lengths = usedLengths();
    const auto outside = std::find_if(lengths.begin(), lengths.end(), [](const UsedLength& used) {
        // A length that must be positive may still hold the unset marker, which is accepted
        // although it is no real size. Where the least value is zero or below, the marker gets no
        // such exception and must lie within the range.
        const bool slabLengthNeverSet = used.least > 0 && used.value == unset;
        return !slabLengthNeverSet && (used.value < used.least || used.value > maxLength);
    });
    return outside == lengths.end() ? nullptr : outside->key;
}

void BalconyGeometry::setConnUpDown(int value)
{
    assign(m_connUpDown, value, &BalconyGeometry::connUpDownChanged);
}

void BalconyGeometry::setLevelChange(int value)
{
    assign(m_levelChange, value, &BalconyGeometry::levelChangeChanged);
}

void BalconyGeometry::setSuppWidth(int value)
{
    assign(m_suppWidth, value, &BalconyGeometry::suppWidthChanged);
}

QVariant BalconyGeometry::boundaryMapVariant() const
{
    return intsToVariant(m_boundaryMap);
}

QVariant BalconyGeometry::possibleCornerColumnsVariant() const
{
    return boolsToVariant(m_possibleCornerColumns);
}

QVariant BalconyGeometry::cornerColumnsVariant() const
{
    return boolsToVariant(m_cornerColumns);
}

QVariant BalconyGeometry::possibleBoundaryColumnsVariant() const
{
    return boolsToVariant(m_possibleBoundaryColumns);
}

QVariant BalconyGeometry::boundaryColumnsVariant() const
{
    QVariantList boundaries;
    for (const std::vector<double>& columns : m_boundaryColumns)
        boundaries.append(doublesToVariant(columns));
    return boundaries;
}

// Needs no catchForQml for its length, since replaceBoundaryMap takes a list of any size, unlike
// the column lists below.
void BalconyGeometry::setBoundaryMap(const QVariant& value)
{
    replaceBoundaryMap(variantToInts(value));
}

void BalconyGeometry::setPossibleCornerColumns(const QVariant& value)
{
    catchForQml(this, [&] { replacePossibleCornerColumns(variantToBools(value)); });
}

void BalconyGeometry::setCornerColumns(const QVariant& value)
{
    catchForQml(this, [&] { replaceCornerColumns(variantToBools(value)); });
}

void BalconyGeometry::setPossibleBoundaryColumns(const QVariant& value)
{
    catchForQml(this, [&] { replacePossibleBoundaryColumns(variantToBools(value)); });
}

void BalconyGeometry::setBoundaryColumns(const QVariant& value)
{
    std::vector<std::vector<double>> boundaries;
    // A value that is no list yields no boundaries here, and checkCount then refuses the empty
    // result.
    for (const QVariant& columns : value.toList())
        boundaries.push_back(variantToDoubles(columns));
    catchForQml(this, [&] { replaceBoundaryColumns(std::move(boundaries)); });
}

// Keeps the rule that each column list has exactly one entry per boundary. The replace methods
// call it before they assign, so a list of the wrong size leaves the stored one untouched.
template <typename T>
void BalconyGeometry::checkCount(const std::vector<T>& list, const char* name) const
{
    if (static_cast<int>(list.size()) != m_numBoundaries) {
        throw std::invalid_argument(std::string(name) + " needs " + std::to_string(m_numBoundaries) +
                                    " entries, got " + std::to_string(list.size()));
    }
}

void BalconyGeometry::replaceBoundaryMap(std::vector<int> value)
{
    m_boundaryMap = std::move(value);
}

void BalconyGeometry::replacePossibleCornerColumns(std::vector<bool> value)
{
    checkCount(value, "possibleCornerColumns");
    m_possibleCornerColumns = std::move(value);
}

void BalconyGeometry::replaceCornerColumns(std::vector<bool> value)
{
    checkCount(value, "cornerColumns");
    m_cornerColumns = std::move(value);
}

void BalconyGeometry::replacePossibleBoundaryColumns(std::vector<bool> value)
{
    checkCount(value, "possibleBoundaryColumns");
    m_possibleBoundaryColumns = std::move(value);
}

void BalconyGeometry::replaceBoundaryColumns(std::vector<std::vector<double>> value)
{
    checkCount(value, "boundaryColumns");
    m_boundaryColumns = std::move(value);
}

// Finds the point at fraction t of boundary b, starting from corner b. When that corner starts the
// run it moves forward along the axis, otherwise back by the rest of the length: for 3000 and t =
// 0.25 it goes +750 from the start or -2250 from the other end, which is the same place. The casts
// drop any fraction of a unit.
std::vector<int> BalconyGeometry::pointOnBoundary(int b, const double& t) const
{
    const std::vector<std::vector<int>> corners = cornerVertices();
    if (b < 0 || b >= static_cast<int>(corners.size()))
        throw std::out_of_range("Wrong boundary index");
    const double length = boundaryLengths().at(b);
    const BoundaryRun& run = boundaryRuns().at(b);
    std::vector<int> point = corners[b];
    if (run.start == b)
        point[run.axis] += static_cast<int>(t * length);
    else
        point[run.axis] -= static_cast<int>(length - t * length);
    return point;
}

void BalconyGeometry::checkBoundary(int num) const
{
    if (num < 0 || num >= m_numBoundaries)
        throw std::runtime_error("Wrong boundary index");
}

// A negative index means no corner, as whichCorner returns for a miss, and does nothing. An index
// past the end throws. The result tells toggleCornerColumn whether anything changed and so whether
// to emit.
bool BalconyGeometry::switchCornerColumn(int num)
{
    if (num < 0)
        return false;
    if (num >= static_cast<int>(m_cornerColumns.size()))
        throw std::runtime_error("Wrong corner index");
    if (!m_possibleCornerColumns[num])
        return false;
    m_cornerColumns[num] = !m_cornerColumns[num];
    return true;
}

BalconyGeometry::Segment BalconyGeometry::boundaryVertices(int num) const
{
    return segmentBetween(viewCorners(), num);
}

BalconyGeometry::Segment BalconyGeometry::innerBoundaryVertices(int num) const
{
    return segmentBetween(innerViewCorners(), num);
}

// The check comes first because boundaryRuns is indexed without one. The outer and the inner
// outline share the same runs, so both corner lists must number their corners alike.
BalconyGeometry::Segment BalconyGeometry::segmentBetween(const std::vector<Point>& corners, int num) const
{
    checkBoundary(num);
    const BoundaryRun& run = boundaryRuns()[num];
    return {corners[run.start], corners[run.end]};
}

BalconyGeometry::Segment BalconyGeometry::boundaryVerticesModel(int num) const
{
    Segment segment = boundaryVertices(num);
    const Point origin = viewOriginInModel();
    // Moves the origin and flips the y axis: with the origin at (100, 2000) the view point (400,
    // 500) becomes (300, 1500).
    for (Point& point : segment)
        point = {point[0] - origin[0], origin[1] - point[1]};
    return segment;
}

QString BalconyGeometry::boundaryAxesName(int num) const
{
    checkBoundary(num);
    return boundaryRuns()[num].axis == 0 ? QStringLiteral("x") : QStringLiteral("y");
}

// The counterpart of applyBoundaryColumns: corner columns are stored as flags, apart from the
// fractions, and reappear here as 0 at the run's start and 1 at its end. A set start corner, an
// end corner that is not set and a column at 0.5 give {0, 0.5}.
std::vector<double> BalconyGeometry::boundaryColumnsWithCorners(int num) const
{
    checkBoundary(num);
    const BoundaryRun& run = boundaryRuns()[num];
    std::vector<double> columns;
    if (m_cornerColumns[run.start])
        columns.push_back(0.0);
    columns.insert(columns.end(), m_boundaryColumns[num].begin(), m_boundaryColumns[num].end());
    if (m_cornerColumns[run.end])
        columns.push_back(1.0);
    return columns;
}

// Splits one boundary's list into corner flags and inner fractions. From {0, 0.5, 1} it takes the
// indices 0 and 2, erases 2 and then 0, and stores {0.5} with both corners requested. A corner
// belongs to two boundaries, so setting or clearing it here also changes what
// boundaryColumnsWithCorners returns for the neighbour.
void BalconyGeometry::applyBoundaryColumns(int num, std::vector<double> fractions)
{
    checkBoundary(num);
    const BoundaryRun& run = boundaryRuns()[num];
    const int atStart = lastIndexOf(fractions, 0.0);
    const int atEnd = lastIndexOf(fractions, 1.0);
    // Erase the later entry first so that the other index stays valid.
    for (int index : {std::max(atStart, atEnd), std::min(atStart, atEnd)}) {
        // An end without a column has index -1 and is skipped.
        if (index >= 0)
            fractions.erase(fractions.begin() + index);
    }
    setCornerFromEnd(run.start, atStart >= 0);
    setCornerFromEnd(run.end, atEnd >= 0);
    m_boundaryColumns[num] = std::move(fractions);
}

// A boundary end without a column clears the corner column; an end with one
// sets it where a column may stand and leaves it alone elsewhere.
void BalconyGeometry::setCornerFromEnd(int corner, bool atEnd)
{
    if (!atEnd)
        m_cornerColumns[corner] = false;
    else if (m_possibleCornerColumns[corner])
        m_cornerColumns[corner] = true;
}

QVariant BalconyGeometry::topCenter() const
{
    // Dividing by 2.0 keeps half units: a total length of 3001 gives 1500.5.
    return doublesToVariant({totalLength() / 2.0, totalWidth() / 2.0});
}

// Returns -1 both for a miss and for a corner where no column may stand, so a caller cannot tell
// the two apart.
int BalconyGeometry::whichCorner(const QVariant& Xvar, double width) const
{
    return possibleHit(Xvar, m_possibleCornerColumns, [&](double x, double y) { return cornerAt(x, y, width); });
}

int BalconyGeometry::whichBoundary(const QVariant& Xvar, double width) const
{
    return possibleHit(Xvar, m_possibleBoundaryColumns, [&](double x, double y) { return boundaryAt(x, y, width); });
}

QVariant BalconyGeometry::getBoundaryVertices(int num) const
{
    return catchForQml(this, noList, [&] { return pointsToVariant(boundaryVertices(num)); });
}

QVariant BalconyGeometry::getInnerBoundaryVertices(int num) const
{
    return catchForQml(this, noList, [&] { return pointsToVariant(innerBoundaryVertices(num)); });
}

// Hands out the shifted and flipped coordinates of boundaryVerticesModel, as doubles, not those of
// viewCorners.
QVariant BalconyGeometry::getBoundaryVerticesView(int num) const
{
    return catchForQml(this, noList, [&] { return pointsToDoubleVariant(boundaryVerticesModel(num)); });
}

QString BalconyGeometry::getBoundaryAxesName(int num) const
{
    return catchForQml(this, QString(), [&] { return boundaryAxesName(num); });
}

QVariant BalconyGeometry::getBoundaryColumns(int num) const
{
    return catchForQml(this, noList, [&] { return doublesToVariant(boundaryColumnsWithCorners(num)); });
}

void BalconyGeometry::setBoundaryColumns(int num, const QVariant& bcList)
{
    // The old lists are kept for comparison because one call may change the fractions, the
    // corners, both or neither. An index refused by checkBoundary changes nothing, so no signal
    // follows. Both lists hold their final state before the first signal goes out.
    const std::vector<bool> corners = m_cornerColumns;
    const std::vector<std::vector<double>> columns = m_boundaryColumns;
    catchForQml(this, [&] { applyBoundaryColumns(num, variantToDoubles(bcList)); });
    if (m_boundaryColumns != columns)
        emit boundaryColumnsChanged();
    if (m_cornerColumns != corners)
        emit cornerColumnsChanged();
}

bool BalconyGeometry::toggleCornerColumn(int num)
{
    const bool toggled = catchForQml(this, false, [&] { return switchCornerColumn(num); });
    if (toggled)
        emit cornerColumnsChanged();
    return toggled;
}

// Reduces the stored columns to those that may stand. The stored lists stay as they are, so a
// column that is not possible now returns once its place becomes possible again.
BalconyGeometry::Columns BalconyGeometry::offeredColumns() const
{
    Columns offered{std::vector<bool>(m_numBoundaries, false), std::vector<std::vector<double>>(m_numBoundaries)};
    for (int i = 0; i < m_numBoundaries; ++i)
        offered.corners[i] = m_possibleCornerColumns[i] && m_cornerColumns[i];
    for (int b = 0; b < m_numBoundaries; ++b) {
        const BoundaryRun& run = boundaryRuns()[b];
        for (const double fraction : m_boundaryColumns[b]) {
            // A fraction exactly at an end is a column of the corner, so the corner's permission
            // decides and not the boundary's. Since corners are flags, a column named by both
            // adjoining boundaries counts once. With {0, 0.5} and a possible start corner, the
            // corner is flagged and only 0.5 joins the boundary's list.
            if (fraction == 0.0 || fraction == 1.0) {
                const int corner = fraction == 0.0 ? run.start : run.end;
                offered.corners[corner] = offered.corners[corner] || m_possibleCornerColumns[corner];
            } else if (m_possibleBoundaryColumns[b]) {
                offered.boundaries[b].push_back(fraction);
            }
        }
    }
    return offered;
}

QVariant BalconyGeometry::offeredColumnsVariant() const
{
    const Columns offered = offeredColumns();
    QVariantList boundaries;
    for (const std::vector<double>& columns : offered.boundaries)
        boundaries.append(doublesToVariant(columns));
    return QVariantMap{{QStringLiteral("corners"), boolsToVariant(offered.corners)},
        {QStringLiteral("boundaries"), boundaries}};
}

// Asks for the balcony type held now, so the flags have to be fetched again after setBalconyType.
QVariant BalconyGeometry::connectorBoundaryFlags() const
{
    std::vector<bool> flags;
    for (int b = 0; b < m_numBoundaries; ++b)
        flags.push_back(ConnectorBoundaries::carries(m_balconyType, b));
    return boolsToVariant(flags);
}

int BalconyGeometry::connectorBoundaryCount() const
{
    return ConnectorBoundaries::containerCount(m_balconyType);
}

// Thins out each boundary's list in place, keeping the first of any columns that practically
// coincide, and returns a record of only those boundaries where something was dropped.
std::vector<BalconyGeometry::MergedColumns> BalconyGeometry::mergeCoincidentColumns(
    std::vector<std::vector<double>>& fractions) const
{
    constexpr double micrometre = 0.001;
    const std::vector<int> lengths = boundaryLengths();
    std::vector<MergedColumns> merged;
    for (std::size_t b = 0; b < fractions.size(); ++b) {
        const double length = lengths[b];
        std::vector<double> kept;
        for (const double t : fractions[b]) {
            // The distance is measured in millimetres and against kept columns only. On a length
            // of 1000 the fractions 0.5, 0.5000006 and 0.5000012 lie 0.0006 and 0.0012 from the
            // first: the second is dropped and the third kept, although it is close to the second.
            const bool coincides = std::any_of(kept.begin(), kept.end(),
                [&](double earlier) { return t == earlier || std::abs(t - earlier) * length < micrometre; });
            if (!coincides)
                kept.push_back(t);
        }
        if (kept.size() == fractions[b].size())
            continue;
        // The record copies the original list, so it must be made before the next line overwrites
        // it.
        merged.push_back({int(b), length, fractions[b], kept});
        fractions[b] = std::move(kept);
    }
    return merged;
}

// Tells what readSection merged, as positions in millimetres: fraction 0.5 on a length of 3000
// becomes 1500. The length comes from the record, so later changes of size do not alter the
// answer.
QVariant BalconyGeometry::mergedColumnsInFile() const
{
    const auto runLengths = [](const std::vector<double>& fractions, double length) {
        std::vector<double> mm;
        for (const double t : fractions)
            mm.push_back(t * length);
        return doublesToVariant(mm);
    };
    QVariantList boundaries;
    for (const MergedColumns& merged : m_mergedColumns) {
        boundaries.append(QVariantMap{{QStringLiteral("boundary"), merged.boundary},
            {QStringLiteral("file"), runLengths(merged.file, merged.length)},
            {QStringLiteral("kept"), runLengths(merged.kept, merged.length)}});
    }
    return boundaries;
}

// Counts what offeredColumns returns, so stored columns that may not stand are left out and a
// corner shared by two boundaries counts once.
int BalconyGeometry::numColumns() const
{
    const Columns offered = offeredColumns();
    int count = static_cast<int>(std::count(offered.corners.begin(), offered.corners.end(), true));
    for (const std::vector<double>& columns : offered.boundaries)
        count += static_cast<int>(columns.size());
    return count;
}

// Gives 0 while the extension is switched off, yet the entered length stays stored and takes
// effect again when it is switched on. The three methods below work alike.
int BalconyGeometry::activeExtLeft() const
{
    return m_withExtLeft ? m_extLeft : 0;
}

int BalconyGeometry::activeExtRight() const
{
    return m_withExtRight ? m_extRight : 0;
}

int BalconyGeometry::activeExtTop() const
{
    return m_withExtTop ? m_extTop : 0;
}

int BalconyGeometry::activeExtBottom() const
{
    return m_withExtBottom ? m_extBottom : 0;
}

// Writes the stored values and not the effective ones: lengths of extensions that are switched off
// and columns that may not stand are included, so they survive saving. The keys must match those
// bound in readSection.
void BalconyGeometry::writeSection(std::ostream& os) const
{
    writeSectionComment(os, QCoreApplication::translate(m_shapeClass, m_shapeTitle));
    SectionWriter section(tr("Geometrie"));
    section.add("balconyType", m_balconyType);
    section.add("boundaryColumns", ParameterList<ParameterList<double>>(m_boundaryColumns));
    section.add("connectionType", m_connType.toStdString());
    section.add("connectionUpDown", m_connUpDown);
    section.add("cornerColumns", ParameterList<bool>(m_cornerColumns));
    section.add("extBottom", m_extBottom);
    section.add("extLeft", m_extLeft);
    section.add("extRight", m_extRight);
    section.add("extTop", m_extTop);
    section.add("length1", m_length1);
    section.add("length2", m_length2);
    section.add("levelChange", m_levelChange);
    section.add("supportWidth", m_suppWidth);
    section.add("thicknessIn", m_thicknessIn);
    section.add("thicknessOut", m_thicknessOut);
    section.add("thicknessPlate", m_thicknessPlate);
    section.add("width1", m_width1);
    section.add("width2", m_width2);
    section.add("withExtBottom", m_withExtBottom);
    section.add("withExtLeft", m_withExtLeft);
    section.add("withExtRight", m_withExtRight);
    section.add("withExtTop", m_withExtTop);
    section.write(os);
}

// Takes the plain values straight into the members, but holds the type, the connection type and
// both column lists in locals until the checks are done. The checks build on each other: one entry
// per boundary, fractions within 0 to 1, lengths in range, then the connection type. A refusal
// names the key at fault.
bool BalconyGeometry::readSection(std::istream& text, QVersionNumber)
{
    // A column list per corner and per boundary of the shape.
    ParameterList<ParameterList<double>> boundaryColumns;
    boundaryColumns.bound(std::size_t(m_numBoundaries), maxBoundaryColumns);
    std::string connectionType;
    ParameterList<bool> cornerColumns;
    cornerColumns.bound(std::size_t(m_numBoundaries));
    int balconyType = m_balconyType;
    SectionReader section("BalconyGeometry", "Balcony Geometry failed to read some values");
    section.bind("balconyType", &balconyType);
    section.bind("boundaryColumns", &boundaryColumns);
    section.bind("connectionType", &connectionType);
    section.bind("connectionUpDown", &m_connUpDown);
    section.bind("cornerColumns", &cornerColumns);
    section.bind("extBottom", &m_extBottom);
    section.bind("extLeft", &m_extLeft);
    section.bind("extRight", &m_extRight);
    section.bind("extTop", &m_extTop);
    section.bind("length1", &m_length1);
    section.bind("length2", &m_length2);
    section.bind("levelChange", &m_levelChange);
    section.bind("supportWidth", &m_suppWidth);
    section.bind("thicknessIn", &m_thicknessIn);
    section.bind("thicknessOut", &m_thicknessOut);
    section.bind("thicknessPlate", &m_thicknessPlate);
    section.bind("width1", &m_width1);
    section.bind("width2", &m_width2);
    section.bind("withExtBottom", &m_withExtBottom);
    section.bind("withExtLeft", &m_withExtLeft);
    section.bind("withExtRight", &m_withExtRight);
    section.bind("withExtTop", &m_withExtTop);
    if (!section.readAll(text))
        return false;
    const auto count = static_cast<std::size_t>(m_numBoundaries);
    if (cornerColumns.values.size() != count || boundaryColumns.values.size() != count) {
        section.refuse(cornerColumns.values.size() != count ? "cornerColumns" : "boundaryColumns");
        return false;
    }
    std::vector<std::vector<double>> fractions = nestedValues(boundaryColumns);
    if (!onTheirBoundaries(fractions)) {
        section.refuse("boundaryColumns");
        return false;
    }
    // Looks at the members, so it can only run after readAll has filled them.
    if (const char* key = lengthOutOfRange()) {
        section.refuse(key);
        return false;
    }
    if (!isConnTypeToken(connectionType)) {
        section.refuse("connectionType");
        return false;
    }
    // Needs the lengths just read and checked, since it turns fractions into distances. It also
    // replaces the record of an earlier read, even with an empty one.
    m_mergedColumns = mergeCoincidentColumns(fractions);

    // The type from the file is kept apart and does not replace m_balconyType, which the signal
    // below still reports.
    m_balconyTypeInFile = balconyType;
    m_cornerColumns = cornerColumns.values;
    m_boundaryColumns = std::move(fractions);
    m_connType = QString::fromStdString(connectionType);
    emitStoredValues();
    return true;
}

// Announces the values without comparing them to earlier ones, because readSection writes members
// directly and the old values are gone. It must run after the last assignment, or a slot could see
// new lengths next to old columns.
void BalconyGeometry::emitStoredValues()
{
    emit balconyTypeChanged(m_balconyType);
    emit thicknessOutChanged(m_thicknessOut);
    emit thicknessInChanged(m_thicknessIn);
    emit thicknessPlateChanged(m_thicknessPlate);
    emit length1Changed(m_length1);
    emit length2Changed(m_length2);
    emit width1Changed(m_width1);
    emit width2Changed(m_width2);
    emit withExtLeftChanged(m_withExtLeft);
    emit withExtRightChanged(m_withExtRight);
    emit withExtTopChanged(m_withExtTop);
    emit withExtBottomChanged(m_withExtBottom);
    emit extLeftChanged(m_extLeft);
    emit extRightChanged(m_extRight);
    emit extTopChanged(m_extTop);
    emit extBottomChanged(m_extBottom);
    emit cornerColumnsChanged();
    emit boundaryColumnsChanged();
    emit connTypeChanged(m_connType);
    emit connUpDownChanged(m_connUpDown);
    emit levelChangeChanged(m_levelChange);
    emit suppWidthChanged(m_suppWidth);
}

} // namespace zeb::interface
