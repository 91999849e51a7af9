#ifndef QUARIX_MODEL_VARIANTCONVERTERS_H
#define QUARIX_MODEL_VARIANTCONVERTERS_H

#include "model/BoundaryType.h"

#include <QString>
#include <QVariant>

#include <vector>

// Conversions between the data classes' vectors and the lists that QML hands
// over as a QVariant. A vector always becomes a valid QVariant list (possibly
// empty); a QVariant that holds no list becomes an empty vector. Order is kept
// on both sides. Support kinds travel as their tokens.
namespace zeb::interface {

QVariant boolsToVariant(const std::vector<bool>& values);
QVariant doublesToVariant(const std::vector<double>& values);
QVariant intsToVariant(const std::vector<int>& values);
QVariant stringsToVariant(const std::vector<QString>& values);
// Throws std::runtime_error "Unknown connector type" for an invalid kind.
QVariant boundaryTypesToVariant(const std::vector<BoundaryType>& values);
QVariant boundaryTypeToVariant(BoundaryType value);

// A number is true unless zero; a text is false only when empty, "0" or
// "false" in any letter case.
std::vector<bool> variantToBools(const QVariant& variant);
// An element that is no number gives 0.
std::vector<double> variantToDoubles(const QVariant& variant);
// An element that is no number gives 0.
std::vector<int> variantToInts(const QVariant& variant);
std::vector<QString> variantToStrings(const QVariant& variant);
// Throws std::runtime_error "Unknown connector type" when an element is no
// token; nothing is returned then, so callers that convert before they store
// keep their data.
std::vector<BoundaryType> variantToBoundaryTypes(const QVariant& variant);
BoundaryType variantToBoundaryType(const QVariant& variant);

} // namespace zeb::interface

#endif
