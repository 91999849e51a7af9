/*
 * Carries property values from one object to another through Qt's meta-object system;
 * FreshCopies::of relies on it to fill a new object.
 */
#include "projectfile/FreshCopies.h"

#include <QMetaProperty>
#include <QMetaType>

namespace zeb::interface {

namespace {

bool isObjectReference(const QMetaProperty& property)
{
    return (QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject) != 0;
}

} // namespace

void copyProperties(const QObject& source, QObject& target)
{
    const QMetaObject* type = source.metaObject();
    // Starts behind QObject's own properties, so objectName is not copied; properties inherited
    // from other base classes are.
    for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (property.isReadable() && property.isWritable() && !isObjectReference(property))
            property.write(&target, property.read(&source));
    }
}

} // namespace zeb::interface
