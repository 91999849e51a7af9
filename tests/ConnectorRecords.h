#ifndef QUARIX_TESTS_CONNECTORRECORDS_H
#define QUARIX_TESTS_CONNECTORRECORDS_H

#include "design/ConnectorListModel.h"
#include "model/Connector.h"

#include <QString>

#include <cmath>
#include <memory>

namespace quarix::test {

// A connector with 5 ribs of 130 mm, 180 mm high on an 80 mm insulation;
// type D gives "D05-13.18.08.100-R60". label is the interval label, one
// less than the plan number.
inline zeb::interface::Connector connector(int label, const QString& type = "D", int ribs = 5, int multiplicity = 1)
{
    using zeb::interface::Connector;
    Connector record;
    record.setInfo(Connector::VENDOR, "ZEB");
    record.setInfo(Connector::TYPE, type);
    record.setInfo(Connector::VERSION, "");
    record.setInfo(Connector::PREFIX, "");
    record.setInfo(Connector::POSTFIX, "");
    record.setRibs(ribs);
    record.setMultiplicity(multiplicity);
    record.setDimension(Connector::RIBHEIGHT, 130);
    record.setDimension(Connector::HEIGHT, 180);
    record.setDimension(Connector::THICKNESS, 80);
    record.setDimension(Connector::LENGTH, multiplicity == -1 ? 500 : 1000);
    record.setPositionList({label});
    return record;
}

// Connectors whose shear force lifts in their design situation and presses
// down in another (Nr. 3, 5, 13), and one whose force presses down only in
// its design situation (Nr. 4): the remarks under the results name each by
// its mark and number, with forces in kN.
inline std::unique_ptr<zeb::interface::ConnectorListModel> liftedConnectors()
{
    using zeb::interface::Connector;
    auto model = std::make_unique<zeb::interface::ConnectorListModel>();
    for (int label : {2, 3, 4, 12}) {
        Connector record = connector(label);
        record.setMoment(Connector::Y, -3.08);
        const double force = label == 3 ? -4.39 : 10.44;
        record.setForce(Connector::Z, force);
        record.setCapacity(Connector::FORCE, std::abs(force) / 35.66);
        record.setCapacity(Connector::ALL, std::abs(force) / 35.66);
        record.setOtherEnds(-force / 3.0, 3, -0.8, 3, -0.8);
        model->append(record);
    }
    return model;
}

} // namespace quarix::test

#endif
