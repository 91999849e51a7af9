#ifndef QUARIX_MODEL_DATACHANGES_H
#define QUARIX_MODEL_DATACHANGES_H

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <vector>

namespace zeb::interface {

// Tells a drawing that the data it draws changed: changed() follows every
// signal of the objects given, beyond those that every QObject has (a
// property's change signal, a list model's row and data signals, a store's
// own signal), and a new list of objects. A drawing that repaints on it
// follows any value its objects gain later without being told of it. Null
// entries are ignored; an object that goes away drops out.
class DataChanges : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList objects READ objects WRITE setObjects NOTIFY objectsChanged)

public:
    explicit DataChanges(QObject* parent = nullptr);

    // The objects still there, in the order given.
    QVariantList objects() const;
    void setObjects(const QVariantList& objects);

signals:
    void objectsChanged();
    void changed();

private slots:
    void relay();

private:
    void watch(QObject* object);

    QList<QPointer<QObject>> m_objects;
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace zeb::interface

#endif
