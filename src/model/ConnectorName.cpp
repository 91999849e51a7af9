/*
 * Turns a connector's data into its article code, its sketch number and the translated product
 * words. Names are reduced first: getType and getVersion search them for substrings and return
 * short codes, which articleCode joins with the dimensions and sketchNumber compares as whole
 * strings. Insulation-only elements, type J, branch off to extraInsulationCode. Apart from the bla
 * property nothing here keeps state, so the calls need no order.
 */
#include "model/ConnectorName.h"

#include "model/Connector.h"
#include "model/ConnectorSettings.h"
#include "model/Constants.h"

#include <cmath>

namespace zeb::interface {
namespace {

bool isShearVersion(const QString& versionCode)
{
    return versionCode == connectorVersionUR() || versionCode == connectorVersionUS();
}

QString padded(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// DP has to be caught before the fallback to the first letter, which would shorten it to D. An H
// with version UR or US becomes D here as well, because getType sees only the type text while the
// version may come from a separate field.
QString typePart(const QString& typeLetter, const QString& versionCode)
{
    if (typeLetter.contains(QLatin1String("Y")))
        return QStringLiteral("DY");
    if (typeLetter.contains(QLatin1String("Z")))
        return QStringLiteral("H");
    if (typeLetter.contains(QLatin1String("DP")))
        return QStringLiteral("DP");
    const QString first = typeLetter.left(1);
    if (first == QLatin1String("H") && isShearVersion(versionCode))
        return QStringLiteral("D");
    return first;
}

// Only version P is spelled out by its geometry: plateWall with a level change of -50 gives "yb",
// no plateWall with 0 gives "qa".
QString versionPart(const QString& versionCode, bool plateWall, int levelChange)
{
    if (versionCode != QLatin1String("P"))
        return versionCode;
    return QString(plateWall ? QLatin1String("y") : QLatin1String("q"))
        + (levelChange < 0 ? QLatin1String("b") : QLatin1String("a"));
}

// The element's length in centimetres.
int lengthCode(const QString& typeLetter, int ribs, bool ribType, bool fireProtection, bool half)
{
    // The rib count wins over the fixed 30 of type Y. Without fire protection 3 ribs give 300 / 10
    // = 30, which articleCode prints as 030.
    if (ribType) {
        const int extra = fireProtection ? Constants::instance()->fireProtectionRibType.delta() : 0;
        return (ribs * 100 + extra) / 10;
    }
    if (typeLetter.contains(QLatin1String("Y")))
        return 30;
    return half ? 50 : 100;
}

QString fireClass(bool fireProtection)
{
    return fireProtection ? QStringLiteral("REI120") : QStringLiteral("R60");
}

QString insulationCode(int thickness)
{
    return thickness == 120 ? QStringLiteral("12") : QStringLiteral("08");
}

// lround rounds halves away from zero: -0.4 becomes 0 and counts as no drop, -0.5 becomes -1 and
// selects "b" in versionPart.
int roundedLevelChange(const Connector& connector)
{
    return static_cast<int>(std::lround(connector.extraData(Connector::LEVEL_CHANGE)));
}

} // namespace

ConnectorName::ConnectorName(QObject* parent)
    : QObject(parent)
{
}

void ConnectorName::setBla(const QString& value)
{
    if (m_bla != value)
        m_bla = value;
}

// The type must be reduced by getType beforehand, while the version goes in raw because
// articleCode runs getVersion itself. A multiplicity of -1 marks a half element.
QString ConnectorName::create(const Connector& connector)
{
    return articleCode(getType(connector.info(Connector::TYPE)), connector.info(Connector::VERSION),
        connector.info(Connector::POSTFIX), connector.ribs(), connector.dimension(Connector::RIBHEIGHT),
        connector.dimension(Connector::HEIGHT), connector.dimension(Connector::THICKNESS),
        connector.dimension(Connector::LENGTH), connector.flag(Connector::BENT),
        connector.flag(Connector::RIBTYPE), connector.flag(Connector::FIREPROTECTION),
        connector.multiplicity() == -1, connector.flag(Connector::PLATE_WALL),
        roundedLevelChange(connector));
}

QString ConnectorName::create(Connector* connectorPtr)
{
    return create(*connectorPtr);
}

QString ConnectorName::articleCode(const QString& typeLetter, const QString& versionText,
    const QString& postfix, int ribs, int ribHeight, int height, int thickness, int /*length*/,
    bool bent, bool ribType, bool fireProtection, bool half, bool plateWall, int levelChange)
{
    if (typeLetter == QLatin1String("J"))
        return extraInsulationCode(fireProtection, thickness, height);
    const QString versionCode = getVersion(versionText);
    QString code = typePart(typeLetter, versionCode) + versionPart(versionCode, plateWall, levelChange)
        + (bent ? QStringLiteral("E") : QString()) + padded(ribs, 2) + QLatin1Char('-')
        + QString::number(ribHeight / 10) + QLatin1Char('.') + padded(height / 10, 2)
        + QLatin1Char('.') + insulationCode(thickness) + QLatin1Char('.')
        + padded(lengthCode(typeLetter, ribs, ribType, fireProtection, half), 3) + QLatin1Char('-')
        + fireClass(fireProtection);
    if (!postfix.isEmpty())
        code += QLatin1Char(' ') + postfix;
    return code;
}

QString ConnectorName::extraInsulationCode(bool fireProtection, int thickness, int height)
{
    const QString head = getExtraInsulation() + QLatin1Char('-');
    const int centimetres = height / 10;
    // The parity test sees truncated centimetres: 245 counts as 24 and gets a code, 230 counts as
    // 23 and does not. Height 240 and thickness 80 with fire protection give J-24.08.100-EI120.
    if (thickness == 120 || height > 249 || centimetres % 2 != 0)
        return head + QStringLiteral("auf Anfrage");
    return head + QString::number(centimetres) + QLatin1Char('.') + padded(thickness / 10, 2)
        + QStringLiteral(".100") + (fireProtection ? QStringLiteral("-EI120") : QString());
}

QString ConnectorName::fireProtection(ConnectorSettings* settingsPtr)
{
    return fireClass(settingsPtr->fireProtection());
}

QString ConnectorName::epsThickness(ConnectorSettings* settingsPtr)
{
    return insulationCode(settingsPtr->thickness());
}

QString ConnectorName::getVersion(QString connName)
{
    // The first substring found wins, so the order matters: "Standard" and "St" map to the empty
    // code before the bare "P" is tried, and "Standard P" therefore yields no version.
    static const QString codes[][2] = {{"H7", "H7"}, {"UR", "UR"}, {"US", "US"}, {"Standard", ""},
        {"St", ""}, {"Sonderform", "P"}, {"P", "P"}};
    for (const auto& code : codes) {
        if (connName.contains(code[0]))
            return code[1];
    }
    return QString();
}

QString ConnectorName::getType(QString connName)
{
    if (connName.contains(QLatin1String("Z")))
        return connectorTypeZ();
    if (connName.contains(QLatin1String("H"))) {
        const bool shearVersion = connName.contains(connectorVersionUR()) || connName.contains(connectorVersionUS());
        return shearVersion ? QStringLiteral("D") : connectorTypeH();
    }
    // DP stands before D because a name with DP also contains D and the loop stops at the first
    // hit.
    static const char* const letters[] = {"J", "DP", "D", "Y"};
    for (const char* letter : letters) {
        if (connName.contains(QLatin1String(letter)))
            return QString::fromLatin1(letter);
    }
    return QStringLiteral("unknown");
}

// The two-argument arg fills both places in one pass, so a percent sequence inside a translated
// word is not replaced again.
QString ConnectorName::getUnknown()
{
    return tr("%1-%2 auf Anfrage", "1=Abkürzung OQ, 2=Ravelo, bezieht sich auf einen überbeanspruchten Ravelo")
        .arg(tr("OQ", "Abkürzungs-Prefix für Schwerlast-Ravelo, z.B. OQ"), raveloWord(false, std::string()));
}

QString ConnectorName::getExtraInsulation(ConnectorSettings* settingsPtr, int /*length*/)
{
    return extraInsulationCode(settingsPtr->fireProtection(), settingsPtr->thickness(), settingsPtr->height());
}

QString ConnectorName::getExtraInsulation()
{
    return QStringLiteral("J");
}

QString ConnectorName::raveloWord(bool plural, const std::string& postfix)
{
    // A postfix of another length selects the base form, and so does a letter of the other number:
    // "s" with plural or "n" with singular.
    const char selector = postfix.size() == 1 ? postfix.front() : '\0';
    if (plural) {
        return selector == 'n' ? tr("Kragplattenanschlüssen", "Produktbezeichnung plural")
                               : tr("Kragplattenanschlüsse", "Produktbezeichnung plural");
    }
    return selector == 's' ? tr("Kragplattenanschlusses", "Produktbezeichnung singular, Genetiv")
                           : tr("Kragplattenanschluss", "Produktbezeichnung singular");
}

QString ConnectorName::getRavelo(bool plur, std::string postfix)
{
    return raveloWord(plur, postfix);
}

QString ConnectorName::getRavelo(bool plur, const QString& postfix)
{
    return raveloWord(plur, postfix.toStdString());
}

QString ConnectorName::getRavelo(bool plur)
{
    return raveloWord(plur, std::string());
}

QString ConnectorName::getRavelo()
{
    return raveloWord(false, std::string());
}

QString ConnectorName::getArticle(bool plur)
{
    return plur ? tr("die", "Artikel für den QUARIX Kragplattenanschluss im plural (die)")
                : tr("der", "Bestimmter Artikel für den QUARIX Kragplattenanschluss im singular (der)");
}

QString ConnectorName::getArticle()
{
    return getArticle(false);
}

// The second argument of tr is part of the lookup key, so this singular word is translated
// separately from the one in raveloWord; changing that text detaches existing translations.
QString ConnectorName::getProductName(bool withShortcut)
{
    return withShortcut ? tr("QUARIX Kragplattenanschluss", "Produktname Quarnholm")
                        : tr("Kragplattenanschluss", "Produktname Quarnholm ohne Abkuerzung fuer Start");
}

QString ConnectorName::getShortCut()
{
    return tr("QUARIX", "Abkuerzung fuer QUARIX Kragplattenanschluss (z.B. QX)");
}

QString ConnectorName::mainNorms()
{
    return tr("Hauptnormen sind die SIA 260, 261 & 262.");
}

int sketchNumber(const QString& typeLetter, const QString& versionCode, bool plateWall, int levelChange,
    bool bent)
{
    const int bentStep = bent ? 1 : 0;
    const bool ur = versionCode == connectorVersionUR();
    const bool us = versionCode == connectorVersionUS();
    if (typeLetter == connectorTypeH())
        return (ur ? 203 : us ? 205 : 201) + bentStep;
    if (typeLetter == QLatin1String("J"))
        return 111;
    if (typeLetter == QLatin1String("D") || typeLetter == connectorTypeDP()) {
        // Version P spans 103 to 110: the three flags add 4, 2 and 1, so no two combinations share
        // a sketch. Wall, drop and bent together give 110, just below the 111 of J.
        if (versionCode == QLatin1String("P"))
            return 103 + (plateWall ? 4 : 0) + (levelChange < 0 ? 2 : 0) + bentStep;
        return 101 + bentStep;
    }
    // Types Y and Z share the sketches of the straight H; bent has no effect here.
    if (typeLetter == connectorTypeY() || typeLetter == connectorTypeZ())
        return ur ? 203 : us ? 205 : 201;
    return 100;
}

// The header binds further names to these functions by reference, so a new literal reaches those
// names too. getType and typePart spell some of the same letters themselves and have to be changed
// along with it.
QString connectorTypeDP()
{
    return QStringLiteral("DP");
}

QString connectorTypeH()
{
    return QStringLiteral("H");
}

QString connectorTypeY()
{
    return QStringLiteral("Y");
}

QString connectorTypeZ()
{
    return QStringLiteral("Z");
}

QString connectorTypeUnknown()
{
    return QStringLiteral("UNKNOWN");
}

QString connectorVersionUR()
{
    return QStringLiteral("UR");
}

QString connectorVersionUS()
{
    return QStringLiteral("US");
}

QString defaultNormName()
{
    return QStringLiteral("SIA 260 & 261");
}

} // namespace zeb::interface
