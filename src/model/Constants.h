#ifndef QUARIX_MODEL_CONSTANTS_H
#define QUARIX_MODEL_CONSTANTS_H

#include "model/constants/ConnectorDistance.h"
#include "model/constants/ConnectorGeometry.h"
#include "model/constants/FireProtection.h"
#include "model/constants/Plate.h"
#include "model/constants/ProfileGeometry.h"
#include "model/constants/Reinforcement.h"
#include "model/constants/RibHeights.h"
#include "model/constants/SafetyFactor.h"

#include <QObject>

namespace zeb::interface {

// The product's fixed dimensions and the design's code values, grouped for
// QML (Constants.plate.expansionJointDistance) and read the same way from C++
// (Constants::instance()->plate.expansionJointDistance()). Nothing changes
// after construction.
class Constants : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zeb::interface::constants::FireProtection fireProtection MEMBER fireProtection CONSTANT)
    Q_PROPERTY(zeb::interface::constants::FireProtection fireProtectionRibType MEMBER fireProtectionRibType CONSTANT)
    Q_PROPERTY(zeb::interface::constants::FireProtection fireProtectionKonsole MEMBER fireProtectionKonsole CONSTANT)
    Q_PROPERTY(zeb::interface::constants::ProfileGeometry profileGeometry MEMBER profileGeometry CONSTANT)
    Q_PROPERTY(zeb::interface::constants::ConnectorGeometry connectorGeometry MEMBER connectorGeometry CONSTANT)
    Q_PROPERTY(zeb::interface::constants::ConnectorDistance connectorDistance MEMBER connectorDistance CONSTANT)
    Q_PROPERTY(zeb::interface::constants::Reinforcement reinforcement MEMBER reinforcement CONSTANT)
    Q_PROPERTY(zeb::interface::constants::Plate plate MEMBER plate CONSTANT)
    Q_PROPERTY(zeb::interface::constants::RibHeights ribHeights MEMBER ribHeights CONSTANT)
    Q_PROPERTY(zeb::interface::constants::SafetyFactor safetyFactor MEMBER safetyFactor CONSTANT)

public:
    // The process-wide object, created on the first call and never deleted,
    // so it outlives every QML engine that was handed it.
    static Constants* instance();

    const constants::FireProtection fireProtection{0};
    const constants::FireProtection fireProtectionRibType{30};
    const constants::FireProtection fireProtectionKonsole{30};
    const constants::ProfileGeometry profileGeometry{};
    const constants::ConnectorGeometry connectorGeometry{};
    const constants::ConnectorDistance connectorDistance{};
    const constants::Reinforcement reinforcement{};
    const constants::Plate plate{};
    const constants::RibHeights ribHeights{};
    const constants::SafetyFactor safetyFactor{};

private:
    Constants() = default;
};

} // namespace zeb::interface

#endif
