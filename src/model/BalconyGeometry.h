#ifndef QUARIX_MODEL_BALCONYGEOMETRY_H
#define QUARIX_MODEL_BALCONYGEOMETRY_H

#include "model/BalconyType.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVersionNumber>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace zeb::interface {

// Plan geometry and support configuration of one cantilever slab, shared by
// the rectangular and the L-shaped shape. Lengths are whole millimetres.
//
// Two frames are used. Model coordinates (cornerVertices, pointOnBoundary)
// have y pointing away from the supporting wall; the shapes put their origin
// at a support corner. View coordinates (the QML queries) have their origin at
// the top-left of the outline, x to the right and y downward.
//
// Corners and boundaries share one numbering range: a shape has as many
// corners as boundaries, and the four column lists always hold exactly one
// entry per corner or boundary. Boundary columns are fractions of the
// boundary's outer length strictly between its ends; a column at an end is the
// corner column of that corner.
//
// The QML entry points never let an exception escape into the engine: a wrong
// index raises a JavaScript Error and they return a neutral value. C++ code
// calls the throwing counterparts named beside them.
class BalconyGeometry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int thicknessOut READ thicknessOut WRITE setThicknessOut NOTIFY thicknessOutChanged)
    Q_PROPERTY(int thicknessIn READ thicknessIn WRITE setThicknessIn NOTIFY thicknessInChanged)
    Q_PROPERTY(int thicknessPlate READ thicknessPlate WRITE setThicknessPlate NOTIFY thicknessPlateChanged)
    Q_PROPERTY(int balconyType READ balconyType WRITE setBalconyType NOTIFY balconyTypeChanged)
    Q_PROPERTY(int length1 READ length1 WRITE setLength1 NOTIFY length1Changed)
    Q_PROPERTY(int length2 READ length2 WRITE setLength2 NOTIFY length2Changed)
    Q_PROPERTY(int width1 READ width1 WRITE setWidth1 NOTIFY width1Changed)
    Q_PROPERTY(int width2 READ width2 WRITE setWidth2 NOTIFY width2Changed)
    Q_PROPERTY(int extLeft READ extLeft WRITE setExtLeft NOTIFY extLeftChanged)
    Q_PROPERTY(int extRight READ extRight WRITE setExtRight NOTIFY extRightChanged)
    Q_PROPERTY(int extTop READ extTop WRITE setExtTop NOTIFY extTopChanged)
    Q_PROPERTY(int extBottom READ extBottom WRITE setExtBottom NOTIFY extBottomChanged)
    Q_PROPERTY(bool withExtLeft READ withExtLeft WRITE setWithExtLeft NOTIFY withExtLeftChanged)
    Q_PROPERTY(bool withExtRight READ withExtRight WRITE setWithExtRight NOTIFY withExtRightChanged)
    Q_PROPERTY(bool withExtTop READ withExtTop WRITE setWithExtTop NOTIFY withExtTopChanged)
    Q_PROPERTY(bool withExtBottom READ withExtBottom WRITE setWithExtBottom NOTIFY withExtBottomChanged)
    Q_PROPERTY(QVariant boundaryMap READ boundaryMapVariant WRITE setBoundaryMap NOTIFY boundaryMapChanged)
    Q_PROPERTY(QVariant possibleCornerColumns READ possibleCornerColumnsVariant WRITE setPossibleCornerColumns
                   NOTIFY possibleCornerColumnsChanged)
    Q_PROPERTY(QVariant cornerColumns READ cornerColumnsVariant WRITE setCornerColumns NOTIFY cornerColumnsChanged)
    Q_PROPERTY(QVariant possibleBoundaryColumns READ possibleBoundaryColumnsVariant WRITE setPossibleBoundaryColumns
                   NOTIFY possibleBoundaryColumnsChanged)
    Q_PROPERTY(QVariant boundaryColumns READ boundaryColumnsVariant WRITE setBoundaryColumns
                   NOTIFY boundaryColumnsChanged)
    Q_PROPERTY(QString connType READ connType WRITE setConnType NOTIFY connTypeChanged)
    Q_PROPERTY(int connUpDown READ connUpDown WRITE setConnUpDown NOTIFY connUpDownChanged)
    Q_PROPERTY(int levelChange READ levelChange WRITE setLevelChange NOTIFY levelChangeChanged)
    Q_PROPERTY(int suppWidth READ suppWidth WRITE setSuppWidth NOTIFY suppWidthChanged)

public:
    // {x, y} in millimetres.
    using Point = std::array<int, 2>;
    // The start and the end point of a boundary.
    using Segment = std::array<Point, 2>;

    // The longest boundary a page lays out, mm: the 24 m slab that the
    // rectangular page takes at most, with a 2.5 m overhang at either end.
    // The lists a file holds per boundary are bounded by it when read.
    static constexpr int longestBoundary = 29000;

    int thicknessOut() const { return m_thicknessOut; }
    int thicknessIn() const { return m_thicknessIn; }
    int thicknessPlate() const { return m_thicknessPlate; }
    // A BalconyType::Type value.
    int balconyType() const { return m_balconyType; }
    int length1() const { return m_length1; }
    int length2() const { return m_length2; }
    int width1() const { return m_width1; }
    int width2() const { return m_width2; }
    // Stored overhang lengths; they count only while their flag is on.
    int extLeft() const { return m_extLeft; }
    int extRight() const { return m_extRight; }
    int extTop() const { return m_extTop; }
    int extBottom() const { return m_extBottom; }
    bool withExtLeft() const { return m_withExtLeft; }
    bool withExtRight() const { return m_withExtRight; }
    bool withExtTop() const { return m_withExtTop; }
    bool withExtBottom() const { return m_withExtBottom; }
    // "PP" slab to slab, "PW" slab to wall.
    QString connType() const { return m_connType; }
    // 0 no level step, 1 up, -1 down.
    int connUpDown() const { return m_connUpDown; }
    int levelChange() const { return m_levelChange; }
    int suppWidth() const { return m_suppWidth; }

    // Entry k is the boundary index of the user-visible label k + 1.
    const std::vector<int>& boundaryMap() const { return m_boundaryMap; }
    const std::vector<bool>& possibleCornerColumns() const { return m_possibleCornerColumns; }
    const std::vector<bool>& cornerColumns() const { return m_cornerColumns; }
    const std::vector<bool>& possibleBoundaryColumns() const { return m_possibleBoundaryColumns; }
    const std::vector<std::vector<double>>& boundaryColumns() const { return m_boundaryColumns; }

    // Number of boundaries of the shape, which is also its number of corners.
    int numBoundaries() const { return m_numBoundaries; }

    // The columns at the places the page offers now, in the form of the
    // stored lists: a corner's column where a column may stand at that
    // corner, a boundary's columns where columns may stand along it, nothing
    // elsewhere. A column stored at a place not offered stays stored and
    // comes back when the place opens again (an overhang switched on), but
    // until then the slab stands on it nowhere: these are the columns the
    // calculation supports the slab on and numColumns counts, as the plan
    // draws and the report prints them. A boundary column at fraction 0 or 1
    // stands at the boundary's start or end corner: it is that corner's
    // column, offered where the corner is, and one column however often the
    // corner's flag and the boundaries meeting there hold it; so the
    // boundaries' lists hold only fractions between the ends.
    struct Columns
    {
        std::vector<bool> corners;
        std::vector<std::vector<double>> boundaries;
    };
    Columns offeredColumns() const;
    // The same for QML: {corners: [bool per corner], boundaries: [[fraction]
    // per boundary]}.
    Q_INVOKABLE QVariant offeredColumnsVariant() const;
    // The balcony type the last geometry section read named, UNKNOWN before
    // any; the shape keeps its own type whatever a file names.
    Q_INVOKABLE int balconyTypeInFile() const { return m_balconyTypeInFile; }
    // Per boundary of the shape whether it carries connectors on the page of
    // the shape's balcony type (ConnectorBoundaries); the others are free.
    Q_INVOKABLE QVariant connectorBoundaryFlags() const;
    // How many boundaries the page's interval, reaction and result
    // containers hold (ConnectorBoundaries::containerCount).
    Q_INVOKABLE int connectorBoundaryCount() const;
    // The boundaries of the last geometry section read on which a column
    // stood where an earlier one of the same boundary stands, less than a
    // micrometre from it along the boundary: the read kept only the earlier
    // one, since the slab rests on one column there. Per such boundary
    // {boundary: index, file: [the file's columns], kept: [the columns
    // kept]}, as run lengths in mm from the boundary's start; empty when
    // every column stood apart.
    Q_INVOKABLE QVariant mergedColumnsInFile() const;

    void setThicknessOut(int value);
    void setThicknessIn(int value);
    void setThicknessPlate(int value);
    // Stored without a change signal: pages set it once when they create the shape.
    void setBalconyType(int value);
    void setLength1(int value);
    void setLength2(int value);
    void setWidth1(int value);
    void setWidth2(int value);
    void setExtLeft(int value);
    void setExtRight(int value);
    void setExtTop(int value);
    void setExtBottom(int value);
    void setWithExtLeft(bool value);
    void setWithExtRight(bool value);
    void setWithExtTop(bool value);
    void setWithExtBottom(bool value);
    void setConnType(const QString& value);
    void setConnUpDown(int value);
    void setLevelChange(int value);
    void setSuppWidth(int value);

    // The list properties as QML reads them.
    QVariant boundaryMapVariant() const;
    QVariant possibleCornerColumnsVariant() const;
    QVariant cornerColumnsVariant() const;
    QVariant possibleBoundaryColumnsVariant() const;
    QVariant boundaryColumnsVariant() const;

    // QML writers of the list properties: each converts the list and
    // replaces the stored one whole, without a change signal. A column list
    // of the wrong length raises a JavaScript Error and changes nothing.
    void setBoundaryMap(const QVariant& value);
    void setPossibleCornerColumns(const QVariant& value);
    void setCornerColumns(const QVariant& value);
    void setPossibleBoundaryColumns(const QVariant& value);
    void setBoundaryColumns(const QVariant& value);

    // C++ writers of the list properties, without a change signal. The
    // column lists must have numBoundaries entries; any other length throws
    // std::invalid_argument and changes nothing.
    void replaceBoundaryMap(std::vector<int> value);
    void replacePossibleCornerColumns(std::vector<bool> value);
    void replaceCornerColumns(std::vector<bool> value);
    void replacePossibleBoundaryColumns(std::vector<bool> value);
    void replaceBoundaryColumns(std::vector<std::vector<double>> value);

    // One {x, y} per corner in model coordinates, active overhangs included.
    virtual std::vector<std::vector<int>> cornerVertices() const = 0;
    // Outer length of every boundary, active overhangs included.
    virtual std::vector<int> boundaryLengths() const = 0;
    // The model point at fraction t of boundary b from its start corner; t
    // outside [0, 1] lies on the boundary's extension. Each shift is truncated
    // toward zero. std::out_of_range "Wrong boundary index" for a b outside
    // the shape.
    virtual std::vector<int> pointOnBoundary(int b, const double& t) const;

    // Throwing counterparts of the QML queries below; std::runtime_error
    // "Wrong boundary index" or "Wrong corner index" before anything changes.
    bool switchCornerColumn(int num);
    Segment boundaryVertices(int num) const;
    Segment innerBoundaryVertices(int num) const;
    Segment boundaryVerticesModel(int num) const;
    QString boundaryAxesName(int num) const;
    std::vector<double> boundaryColumnsWithCorners(int num) const;
    void applyBoundaryColumns(int num, std::vector<double> fractions);

    // Appends the shape's title lines and the geometry section ("Geometrie").
    void writeSection(std::ostream& os) const;
    // Reads the geometry section of a whole project text, written by either
    // shape, and emits the 22 signals of the stored values. A missing key
    // gives false with the numbers and flags read kept. Column lists of
    // another count than the shape's corners and boundaries, a boundary
    // column outside [0, 1] of its boundary, or an unreadable value, change
    // nothing and give false. A boundary column less than a micrometre from
    // an earlier one of its boundary is dropped (mergedColumnsInFile). The
    // balcony type is the page's, not the file's: the file's goes to
    // balconyTypeInFile.
    bool readSection(std::istream& text, QVersionNumber fileVersion);

    // Centre of the outline in view coordinates, [T / 2, H / 2].
    Q_INVOKABLE QVariant topCenter() const;
    // The corner whose column square of side width holds the view point
    // Xvar = [x, y], if a column may stand there; else -1.
    Q_INVOKABLE int whichCorner(const QVariant& Xvar, double width) const;
    // The boundary whose strip of width width (corner squares excluded)
    // holds the view point, if columns may stand along it; else -1.
    Q_INVOKABLE int whichBoundary(const QVariant& Xvar, double width) const;
    // The boundary's start and end point in view coordinates.
    Q_INVOKABLE QVariant getBoundaryVertices(int num) const;
    // The same for the slab without overhangs.
    Q_INVOKABLE QVariant getInnerBoundaryVertices(int num) const;
    // The boundary's start and end point in model coordinates, as doubles.
    Q_INVOKABLE QVariant getBoundaryVerticesView(int num) const;
    // "x" or "y": the axis along which the boundary runs.
    Q_INVOKABLE QString getBoundaryAxesName(int num) const;
    // The boundary's column fractions with 0.0 and 1.0 for its set corner columns.
    Q_INVOKABLE QVariant getBoundaryColumns(int num) const;
    // Stores the boundary's columns; 0.0 and 1.0 switch its corner columns.
    // Emits boundaryColumnsChanged and cornerColumnsChanged for what changed.
    Q_INVOKABLE void setBoundaryColumns(int num, const QVariant& bcList);
    // Total length T and width H of the outline, for the drawings' scale.
    Q_INVOKABLE virtual int totalLength() const = 0;
    Q_INVOKABLE virtual int totalWidth() const = 0;

public slots:
    // Switches the corner's column if one may stand there, with
    // cornerColumnsChanged; false for a negative index (a missed hit test)
    // and for an impossible corner.
    bool toggleCornerColumn(int num);
    // The columns of offeredColumns.
    int numColumns() const;
    // Length of every boundary without overhangs.
    virtual std::vector<double> innerBoundaryLengths() const = 0;

signals:
    void balconyTypeChanged(zeb::interface::BalconyType::Type balconyType);
    void balconyTypeChanged(int balconyType);
    void length1Changed(int length1);
    void length2Changed(int length2);
    void width1Changed(int width1);
    void width2Changed(int width2);
    void extLeftChanged(int extLeft);
    void extRightChanged(int extRight);
    void extTopChanged(int extTop);
    void extBottomChanged(int extBottom);
    void withExtLeftChanged(bool withExtLeft);
    void withExtRightChanged(bool withExtRight);
    void withExtTopChanged(bool withExtTop);
    void withExtBottomChanged(bool withExtBottom);
    void thicknessOutChanged(int thicknessOut);
    void thicknessInChanged(int thicknessIn);
    void thicknessPlateChanged(int thicknessPlate);
    void cornerColumnsChanged();
    void boundaryColumnsChanged();
    void connTypeChanged(QString connType);
    void connUpDownChanged(int connUpDown);
    void levelChangeChanged(int levelChange);
    void suppWidthChanged(int suppWidth);
    void boundaryMapChanged();
    void possibleCornerColumnsChanged();
    void possibleBoundaryColumnsChanged();

protected:
    // How one boundary runs: from its start corner to its end corner along
    // axis 0 (x) or 1 (y), the coordinate growing from start to end.
    struct BoundaryRun
    {
        int start;
        int end;
        int axis;
    };

    // A length (mm) the slab's shape is made of, with the least value it may
    // have: 1 for the slab's own lengths and widths, 0 for an overhang; key
    // is its key in the project file.
    struct UsedLength
    {
        int value;
        int least;
        const char* key;
    };

    // shapeClass and shapeTitle: the shape's class name and its title, marked
    // for translation in that class.
    BalconyGeometry(int numBoundaries, const char* shapeClass, const char* shapeTitle, QObject* parent);

    virtual std::vector<UsedLength> usedLengths() const = 0;
    // The sum of lengths (mm), added in a wide type and held to the int range:
    // a length set to any int never overflows a sum.
    static int sumOf(std::initializer_list<int> lengths);

    // Overhang lengths as they count: the stored length while the flag is on, else 0.
    int activeExtLeft() const;
    int activeExtRight() const;
    int activeExtTop() const;
    int activeExtBottom() const;

    virtual const std::vector<BoundaryRun>& boundaryRuns() const = 0;
    // Corners of the outline, and of the slab without overhangs, in view coordinates.
    virtual std::vector<Point> viewCorners() const = 0;
    virtual std::vector<Point> innerViewCorners() const = 0;
    // Model position of the view origin: a view point (x, y) is the model
    // point (x - origin x, origin y - y).
    virtual Point viewOriginInModel() const = 0;
    // The corner square or boundary strip under a view point, before the
    // "possible" flags are consulted; -1 for none.
    virtual int cornerAt(double x, double y, double width) const = 0;
    virtual int boundaryAt(double x, double y, double width) const = 0;

private:
    template <typename T, typename Signal>
    void assign(T& member, const T& value, Signal changed);
    void checkBoundary(int num) const;
    // The start and end corner of boundary num taken from corners.
    Segment segmentBetween(const std::vector<Point>& corners, int num) const;
    template <typename T>
    void checkCount(const std::vector<T>& list, const char* name) const;
    void setCornerFromEnd(int corner, bool atEnd);
    // The signals of a successful read, every one whether or not its value changed.
    void emitStoredValues();
    // A section reader refuses a used length below its least value or above
    // 100 m, except a length or width of the slab that still holds the mark
    // of a length never set, as a new geometry saves it; lengths the shape
    // does not use (a rectangle's length2, width2) keep whatever they hold.
    // The key of the first length out of range; nullptr when all are in it.
    const char* lengthOutOfRange() const;
    // A column stands on its boundary: a fraction in [0, 1] of its length,
    // the ends included (copies of a corner's end column stay in the list).
    // A fraction outside, which no page writes, would put the column beside
    // the slab.
    static bool onTheirBoundaries(const std::vector<std::vector<double>>& fractions);
    // A connection type is written as one bare word, so it must be one:
    // not empty, no blank, no control character, no comment sign.
    static bool isConnTypeToken(const std::string& value);
    // A boundary's columns as a file held them and as the read kept them,
    // fractions of the boundary's length.
    struct MergedColumns
    {
        int boundary;
        double length;
        std::vector<double> file;
        std::vector<double> kept;
    };
    // Drops from each boundary's list every column less than a micrometre
    // along the boundary from an earlier one of the list, and returns the
    // boundaries that lost one.
    std::vector<MergedColumns> mergeCoincidentColumns(std::vector<std::vector<double>>& fractions) const;

    static constexpr int maxLength = 100000;
    // The most columns one boundary holds when read: no column is narrower
    // than the narrowest support the pages take, 150 mm, so no more stand
    // side by side along the longest boundary.
    static constexpr std::size_t maxBoundaryColumns = longestBoundary / 150 + 1;
    // The value of a dimension never set.
    static constexpr int unset = -1;

    int m_numBoundaries;
    const char* m_shapeClass;
    const char* m_shapeTitle;
    int m_thicknessOut = unset;
    int m_thicknessIn = unset;
    int m_thicknessPlate = unset;
    int m_balconyType = BalconyType::UNKNOWN;
    int m_balconyTypeInFile = BalconyType::UNKNOWN;
    int m_length1 = unset;
    int m_length2 = unset;
    int m_width1 = unset;
    int m_width2 = unset;
    bool m_withExtLeft = false;
    bool m_withExtRight = false;
    bool m_withExtTop = false;
    bool m_withExtBottom = false;
    int m_extLeft = 0;
    int m_extRight = 0;
    int m_extTop = 0;
    int m_extBottom = 0;
    std::vector<int> m_boundaryMap;
    std::vector<bool> m_possibleCornerColumns;
    std::vector<bool> m_cornerColumns;
    std::vector<bool> m_possibleBoundaryColumns;
    std::vector<std::vector<double>> m_boundaryColumns;
    std::vector<MergedColumns> m_mergedColumns;
    QString m_connType = QStringLiteral("unknown");
    int m_connUpDown = 0;
    int m_levelChange = 0;
    int m_suppWidth = 0;
};

} // namespace zeb::interface

#endif
