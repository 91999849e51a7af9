#ifndef QUARIX_SECTIONS_SECTIONWRITER_H
#define QUARIX_SECTIONS_SECTIONWRITER_H

#include "paramformat/Properties.h"

#include <QString>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zeb::interface {

// Writes one section of a project text: three comment lines around the
// translated title, then one line per key in key order. The writer keeps its
// own copies of the values, so a const data object can hand over values that
// it computes or converts on the fly.
class SectionWriter
{
public:
    explicit SectionWriter(QString title);

    template <typename T>
    void add(const std::string& key, T value)
    {
        auto held = std::make_shared<T>(std::move(value));
        m_keys.add(key, held.get());
        m_values.push_back(std::move(held));
    }

    void write(std::ostream& os) const;

private:
    QString m_title;
    mrbase::io::cmdl::Properties m_keys;
    std::vector<std::shared_ptr<void>> m_values;
};

} // namespace zeb::interface

#endif
