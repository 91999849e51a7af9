/*
 * Funnels the signals of a changing set of objects into changed(). setObjects() cuts the old
 * connections, stores the new list and has watch() connect each object's signals to relay(), which
 * drops their arguments. m_connections holds just the connections of the current list.
 */
#include "model/DataChanges.h"

#include <QMetaMethod>

namespace zeb::interface {

DataChanges::DataChanges(QObject* parent) : QObject(parent) {}

QVariantList DataChanges::objects() const
{
    QVariantList list;
    for (const QPointer<QObject>& object : m_objects) {
        if (object)
            list.append(QVariant::fromValue(object.data()));
    }
    return list;
}

void DataChanges::setObjects(const QVariantList& objects)
{
    QList<QPointer<QObject>> given;
    for (const QVariant& entry : objects) {
        if (QObject* object = entry.value<QObject*>())
            given.append(object);
    }
    // Null entries are already dropped, so a list that differs only in them counts as unchanged.
    if (given == m_objects)
        return;
    // Without this, an object in both lists would be connected twice and report each change twice.
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_objects = given;
    for (const QPointer<QObject>& object : m_objects)
        watch(object);
    emit objectsChanged();
    emit changed();
}

void DataChanges::relay()
{
    emit changed();
}

// QObject's own signals (destroyed, objectNameChanged) say nothing of the data.
void DataChanges::watch(QObject* object)
{
    // The slot is looked up by its text signature, so renaming relay() breaks this at run time,
    // not at compile time. Having no parameters, it fits a signal with any arguments.
    const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("relay()"));
    const QMetaObject* meta = object->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            m_connections.push_back(connect(object, method, this, slot));
    }
}

} // namespace zeb::interface
