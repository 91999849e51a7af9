/*
 * Gives the formula symbols their text, as constants that pages and reports fill in with arg().
 * The include is needed for more than the names: a const at namespace scope is private to its file
 * unless declared extern first, as the header does. Initialisers of globals in other source files
 * must not use these symbols, since the order between files is not fixed.
 */
#include "model/FormulaSymbols.h"

// Defined in one place and in table order, so they are made in that order.
namespace zeb::interface::formula {

// Here the argument is the whole subscript: lengthI.arg(1) gives the script l with subscript 1.
const QString lengthI = QStringLiteral("&#8467;<sub>%1</sub>");
const QString widthI = QStringLiteral("b<sub>%1</sub>");
const QString boundaryLoadI = QStringLiteral("r<sub>k%1</sub>");
const QString boundaryMomentI = QStringLiteral("m<sub>k%1</sub>");
const QString thickI = QStringLiteral("h<sub>%1</sub>");
const QString concreteCover = QStringLiteral("c<sub>v</sub>");
const QString concreteCoverTop = QStringLiteral("c<sub>v,o</sub>");
const QString concreteCoverBot = QStringLiteral("c<sub>v,u</sub>");
const QString epsHeight = QStringLiteral("h<sub>EPS</sub>");
const QString specificWeight = QStringLiteral("&#961;");
// The compiler must read this file as UTF-8 for this character to survive. Plain-text drawing
// would show the reference used in specificWeight letter by letter.
const QString specificWeightAlt = QStringLiteral("ρ");
const QString coverWeight = QStringLiteral("g<sub>k</sub>");
const QString liveLoad = QStringLiteral("q<sub>k</sub>");
const QString liveLoadI = QStringLiteral("q<sub>%1</sub>");
const QString liveMomentI = QStringLiteral("m<sub>%1</sub>");
const QString lineLoadValue = QStringLiteral("v<sub>k</sub>");
const QString lineLoadPos = QStringLiteral("y<sub>k</sub>");
const QString stiffnessSpring = QStringLiteral("k<sub>v</sub>");
const QString stiffnessRotation = QStringLiteral("k<sub>j</sub>");
const QString stiffnessColumn = QStringLiteral("k<sub>c</sub>");
const QString appliedMoment = QStringLiteral("M<sub>%1</sub>");
const QString appliedForce = QStringLiteral("F<sub>%1</sub>");
// The argument is appended to the fixed Ed without a separator, so it brings its own comma:
// arg(",z") gives the subscript Ed,z. Left without arg(), the placeholder itself is shown.
const QString designForce = QStringLiteral("V<sub>Ed%1</sub>");
const QString designNormalForce = QStringLiteral("N<sub>Ed%1</sub>");
const QString designMoment = QStringLiteral("M<sub>Ed%1</sub>");
const QString characteristicForce = QStringLiteral("V<sub>Ek%1</sub>");
const QString characteristicMoment = QStringLiteral("M<sub>Ek%1</sub>");
const QString resistingForce = QStringLiteral("V<sub>Rd%1</sub>");
const QString resistingMoment = QStringLiteral("M<sub>Rd%1</sub>");
const QString reinforcementArea = QStringLiteral("A<sub>s%1</sub>");
// A finished symbol without a placeholder; arg() would find nothing to replace.
const QString reinforcementForce = QStringLiteral("F<sub>Sd,Z</sub>");
const QString ribHeight = QStringLiteral("RH");
const QString safetyFactor = QStringLiteral("&gamma;<sub>%1</sub>");
const QString yieldStress = QStringLiteral("f<sub>yd</sub>");
const QString elevation = QStringLiteral("&Delta;");
const QString sum = QStringLiteral("&sum;");

} // namespace zeb::interface::formula
