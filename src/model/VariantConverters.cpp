/*
 * Converts vectors to QVariant lists and back by way of two templates that own the loops. The
 * public functions supply only the conversion of a single element, so order, length and the
 * treatment of empty input are the same for all element types. Support kinds go through their
 * string tokens in both directions.
 */
#include "model/VariantConverters.h"

#include <QVariantList>

namespace zeb::interface {
namespace {

template <typename T, typename Convert>
QVariant toVariant(const std::vector<T>& values, Convert convert)
{
    // Returned even when nothing was appended, so an empty vector gives a valid, empty list and
    // not an invalid QVariant.
    QVariantList list;
    list.reserve(static_cast<int>(values.size()));
    for (const T& value : values)
        list.append(convert(value));
    return list;
}

template <typename T>
QVariant toVariant(const std::vector<T>& values)
{
    return toVariant(values, [](const T& value) { return QVariant(value); });
}

// T appears in no argument, so the caller has to name it, as in fromVariant<int>.
template <typename T, typename Convert>
std::vector<T> fromVariant(const QVariant& variant, Convert convert)
{
    const QVariantList list = variant.toList();
    std::vector<T> values;
    values.reserve(static_cast<std::size_t>(list.size()));
    // If convert throws on an element, the partly filled vector is discarded with the exception
    // and the caller receives no shortened result.
    for (const QVariant& element : list)
        values.push_back(convert(element));
    return values;
}

} // namespace

QVariant boolsToVariant(const std::vector<bool>& values)
{
    return toVariant(values, [](bool value) { return QVariant(value); });
}

QVariant doublesToVariant(const std::vector<double>& values)
{
    return toVariant(values);
}

QVariant intsToVariant(const std::vector<int>& values)
{
    return toVariant(values);
}

QVariant stringsToVariant(const std::vector<QString>& values)
{
    return toVariant(values);
}

QVariant boundaryTypesToVariant(const std::vector<BoundaryType>& values)
{
    // The converter for a single kind is passed as a function pointer, so a list holds the same
    // tokens as single values do.
    return toVariant(values, &boundaryTypeToVariant);
}

QVariant boundaryTypeToVariant(BoundaryType value)
{
    return QString::fromStdString(boundaryTypeToString(value));
}

std::vector<bool> variantToBools(const QVariant& variant)
{
    return fromVariant<bool>(variant, [](const QVariant& element) { return element.toBool(); });
}

std::vector<double> variantToDoubles(const QVariant& variant)
{
    return fromVariant<double>(variant, [](const QVariant& element) { return element.toDouble(); });
}

std::vector<int> variantToInts(const QVariant& variant)
{
    return fromVariant<int>(variant, [](const QVariant& element) { return element.toInt(); });
}

std::vector<QString> variantToStrings(const QVariant& variant)
{
    return fromVariant<QString>(variant, [](const QVariant& element) { return element.toString(); });
}

std::vector<BoundaryType> variantToBoundaryTypes(const QVariant& variant)
{
    return fromVariant<BoundaryType>(variant, &variantToBoundaryType);
}

BoundaryType variantToBoundaryType(const QVariant& variant)
{
    return boundaryTypeFromString(variant.toString().toStdString());
}

} // namespace zeb::interface
