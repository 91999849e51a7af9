/*
 * Keeps the reactions in five parallel lists, each indexed by boundary, and saves and loads them
 * as one section. The boundary count has to be set before setBoundary is called, which does not
 * grow the lists, whereas setX, setQ and setM do. Reading fills local lists and replaces the
 * members only after every check has passed, so a refused file leaves the stored results
 * untouched. The non-const accessors give out the lists themselves, so changes made through them
 * send no signal.
 */
#include "model/SupportReactions.h"

#include "model/VariantConverters.h"
#include "sections/SectionReader.h"
#include "sections/SectionText.h"
#include "sections/SectionWriter.h"

#include <algorithm>
#include <iostream>

namespace zeb::interface {

using mrbase::io::cmdl::ParameterList;
using NestedList = ParameterList<ParameterList<double>>;

namespace {

// Files from this version on hold the other end of each point's range.
const QVersionNumber firstVersionWithOtherEnds(1, 2, 3);

} // namespace

SupportReactions::SupportReactions(QObject* parent)
    : QObject(parent)
{
}

int SupportReactions::numBoundaries() const
{
    // Counts the position lists alone: setQ or setM past the end grows other lists and leaves this
    // number as it is.
    return static_cast<int>(m_x.size());
}

void SupportReactions::setNumBoundaries(int count)
{
    // Clamped before the cast, since a negative int would become a huge unsigned size.
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    m_x.resize(size);
    m_q.resize(size);
    m_m.resize(size);
    m_qOther.resize(size);
    m_mOther.resize(size);
}

void SupportReactions::clearLists()
{
    // All five lists take the size of m_x, which also evens out lists that setQ or setM had made
    // longer.
    const std::size_t size = m_x.size();
    for (Lists* lists : {&m_x, &m_q, &m_m, &m_qOther, &m_mOther})
        lists->assign(size, {});
    emit listsChanged();
}

QVariant SupportReactions::listAt(const Lists& lists, unsigned nb)
{
    return doublesToVariant(nb < lists.size() ? lists[nb] : std::vector<double>());
}

bool SupportReactions::setListAt(Lists& lists, unsigned nb, const QVariant& tmp)
{
    std::vector<double> values = variantToDoubles(tmp);
    // Equal values count as no change only for a boundary that exists; past the end even an empty
    // list grows the container and returns true. Setting boundary 3 in a container of 2 makes it
    // 4, with boundary 2 left empty.
    if (nb < lists.size() && lists[nb] == values)
        return false;
    if (lists.size() <= nb)
        lists.resize(std::size_t(nb) + 1);
    lists[nb] = std::move(values);
    return true;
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

QVariant SupportReactions::getOtherQ(unsigned nb) const
{
    return listAt(m_qOther, nb);
}

QVariant SupportReactions::getOtherM(unsigned nb) const
{
    return listAt(m_mOther, nb);
}

void SupportReactions::setX(unsigned nb, const QVariant& tmp)
{
    if (setListAt(m_x, nb, tmp))
        emit listsChanged();
}

void SupportReactions::setQ(unsigned nb, const QVariant& tmp)
{
    // Both lists must be assigned. The first result is kept in a variable and the second call
    // stands left of the ||, because a short circuit would skip an assignment.
    const bool values = setListAt(m_q, nb, tmp);
    if (setListAt(m_qOther, nb, tmp) || values)
        emit listsChanged();
}

void SupportReactions::setM(unsigned nb, const QVariant& tmp)
{
    // The same order as in setQ, for the same reason.
    const bool values = setListAt(m_m, nb, tmp);
    if (setListAt(m_mOther, nb, tmp) || values)
        emit listsChanged();
}

void SupportReactions::setBoundary(unsigned b, std::vector<double> positions, std::vector<double> forces,
    std::vector<double> moments, std::vector<double> otherForces, std::vector<double> otherMoments)
{
    // For a boundary past numBoundaries at() throws here, before anything is stored. Nothing is
    // compared with the old lists, so the signal is sent for equal values too.
    m_x.at(b) = std::move(positions);
    m_q.at(b) = std::move(forces);
    m_m.at(b) = std::move(moments);
    m_qOther.at(b) = std::move(otherForces);
    m_mOther.at(b) = std::move(otherMoments);
    emit listsChanged();
}

void SupportReactions::writeSection(std::ostream& os) const
{
    SectionWriter section(tr("Auflagerkräfte"));
    section.add("reactM", NestedList(m_m));
    section.add("reactMOther", NestedList(m_mOther));
    // Forces go under the reactV keys although the members are named m_q; readSection maps them
    // back the same way.
    section.add("reactV", NestedList(m_q));
    section.add("reactVOther", NestedList(m_qOther));
    section.add("reactX", NestedList(m_x));
    section.write(os);
}

bool SupportReactions::readSection(std::istream& text, QVersionNumber fileVersion)
{
    // A 1.2.2 file is read with three keys, a 1.2.3 file with five.
    const bool withOtherEnds = fileVersion >= firstVersionWithOtherEnds;
    NestedList moments;
    NestedList forces;
    NestedList positions;
    NestedList otherMoments;
    NestedList otherForces;
    // The limits must be set before readAll, so that an overlong list is refused while it is being
    // read.
    boundPerBoundary(m_x.size(), maxPoints, moments, forces, positions, otherMoments, otherForces);
    SectionReader section("SupportReactions", "Support reactions failure to read: ");
    section.bind("reactM", &moments);
    section.bind("reactV", &forces);
    section.bind("reactX", &positions);
    if (withOtherEnds) {
        // Bound only for files that hold these keys, since a missing key makes readAll fail.
        section.bind("reactMOther", &otherMoments);
        section.bind("reactVOther", &otherForces);
    }
    if (!section.readAll(text))
        return false;

    Lists x = nestedValues(positions);
    Lists q = nestedValues(forces);
    Lists m = nestedValues(moments);
    // Copied from q while q still holds its values; the moves into the members come later.
    Lists qOther = withOtherEnds ? nestedValues(otherForces) : q;
    Lists mOther = withOtherEnds ? nestedValues(otherMoments) : m;
    // Checked apart from the shape test below so that the message can name the three sizes.
    if (q.size() != x.size() || m.size() != x.size()) {
        std::cerr << "Mismatch in reaction container sizes: " << q.size() << ", " << m.size() << ", " << x.size()
                  << std::endl;
        return false;
    }
    // No page ever lost a boundary; a container no page made takes any count.
    if (!haveSameShape(x, q, m, qOther, mOther) || (!m_x.empty() && x.size() > m_x.size())) {
        section.reportFailure();
        return false;
    }
    // A file of a page that had fewer boundaries leaves the others empty and
    // keeps the count the page set.
    const std::size_t count = std::max(m_x.size(), x.size());
    x.resize(count);
    q.resize(count);
    m.resize(count);
    qOther.resize(count);
    mOther.resize(count);
    // The resizing above may still throw, but it touches only local lists; the moves from here on
    // cannot fail, so the five members change together.
    m_x = std::move(x);
    m_q = std::move(q);
    m_m = std::move(m);
    m_qOther = std::move(qOther);
    m_mOther = std::move(mOther);
    emit listsChanged();
    return true;
}

} // namespace zeb::interface
