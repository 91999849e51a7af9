#ifndef QUARIX_PROJECTFILE_FRESHCOPIES_H
#define QUARIX_PROJECTFILE_FRESHCOPIES_H

#include <QObject>

#include <memory>
#include <vector>

namespace zeb::interface {

// Writes every writable property of source into target, the properties of
// QObject itself and references to other objects left out. target is of
// source's class.
void copyProperties(const QObject& source, QObject& target);

// Fresh objects that take over the properties of a page's data objects, so
// that a file can be read into them without touching the page. They live as
// long as this holder.
class FreshCopies
{
public:
    // A new T with source's properties, owned by this holder.
    template <typename T>
    T* of(const T& source)
    {
        T* copy = fresh<T>();
        copyProperties(source, *copy);
        return copy;
    }

    // A new default T, owned by this holder.
    template <typename T>
    T* fresh()
    {
        auto object = std::make_unique<T>();
        T* held = object.get();
        m_objects.push_back(std::move(object));
        return held;
    }

private:
    std::vector<std::unique_ptr<QObject>> m_objects;
};

} // namespace zeb::interface

#endif
