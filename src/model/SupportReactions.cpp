#include "model/SupportReactions.h"

#include "model/VariantConverters.h"
#include "projectfile/sections/SectionReader.h"
#include "projectfile/sections/SectionText.h"
#include "projectfile/sections/SectionWriter.h"

#include <algorithm>
#include <iostream>

namespace zeb::interface {

using mrbase::io::cmdl::ParameterList;
using NestedList = ParameterList<ParameterList<double>>;

SupportReactions::SupportReactions(QObject* parent)
    : QObject(parent)
{
}

int SupportReactions::numBoundaries() const
{
    return static_cast<int>(m_x.size());
}

void SupportReactions::setNumBoundaries(int count)
{
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    m_x.resize(size);
    m_q.resize(size);
    m_m.resize(size);
}

QVariant SupportReactions::listAt(const Lists& lists, unsigned nb)
{
    return doublesToVariant(nb < lists.size() ? lists[nb] : std::vector<double>());
}

void SupportReactions::setListAt(Lists& lists, unsigned nb, const QVariant& tmp)
{
    if (lists.size() <= nb)
        lists.resize(std::size_t(nb) + 1);
    lists[nb] = variantToDoubles(tmp);
}

QVariant SupportReactions::getX(unsigned nb) const
{
    return listAt(m_x, nb);
}

QVariant SupportReactions::getQ(unsigned nb) const
{
    return listAt(m_q, nb);
}

QVariant SupportReactions::getM(unsigned nb) const
{
    return listAt(m_m, nb);
}

void SupportReactions::setX(unsigned nb, const QVariant& tmp)
{
    setListAt(m_x, nb, tmp);
}

void SupportReactions::setQ(unsigned nb, const QVariant& tmp)
{
    setListAt(m_q, nb, tmp);
}

void SupportReactions::setM(unsigned nb, const QVariant& tmp)
{
    setListAt(m_m, nb, tmp);
}

void SupportReactions::writeSection(std::ostream& os) const
{
    SectionWriter section(tr("Auflagerkräfte"));
    section.add("reactM", NestedList(m_m));
    section.add("reactV", NestedList(m_q));
    section.add("reactX", NestedList(m_x));
    section.write(os);
}

bool SupportReactions::readSection(std::istream& text, QVersionNumber)
{
    NestedList moments;
    NestedList forces;
    NestedList positions;
    SectionReader section("SupportReactions", "Support reactions failure to read: ");
    section.bind("reactM", &moments);
    section.bind("reactV", &forces);
    section.bind("reactX", &positions);
    if (!section.readAll(text))
        return false;

    Lists x = nestedValues(positions);
    Lists q = nestedValues(forces);
    Lists m = nestedValues(moments);
    if (q.size() != x.size() || m.size() != x.size()) {
        std::cerr << "Mismatch in reaction container sizes: " << q.size() << ", " << m.size() << ", " << x.size()
                  << std::endl;
        return false;
    }
    if (!haveSameShape(x, q, m)) {
        section.reportFailure();
        return false;
    }
    m_x = std::move(x);
    m_q = std::move(q);
    m_m = std::move(m);
    return true;
}

} // namespace zeb::interface
