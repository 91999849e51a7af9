import QtQuick 2.12
import MORVANE.Backend 1.0
import "../settings"
import "../data"

// The connector records of a connector list's rows, which the reports,
// sketches and rib drawings read: a connector's from its interval and the
// results the list shows, an insulation element's for an interval that holds
// none.
QtObject {
    required property Item list

    // The connector record of a connector interval.
    function connector(boundary, num) {
        var ci = list.intervalsOf(boundary)
        var cr = list.resultsOf(boundary)
        var length = ci.lengthOf(num)
        var isHalf = list.connectorSettings.isHalf(length)
        var ribType = !list.connectorSettings.isFull(length) && !isHalf
        var prefix = list.typePrefix(boundary, num)
        var selected = list.selectedOf(boundary, num)
        var rvf = prefix === Ravelo.rvF
        var moment = cr.moments[num]
        var force = cr.forces[num]
        var maxForce = (rvf ? cr.maxForcesRVF : cr.maxForces)[num][selected]
        var maxMoment = (rvf ? cr.maxMomentsRVF : cr.maxMoments)[num][selected]
        var ribs = (rvf ? cr.ribNumbersRVF : cr.ribNumbers)[num][selected]
        var record = list.connectorList.createConnector("ZEB", prefix, ConnectorName.getVersion(cr.types[num]),
                                                        list.connectorSettings)
        record.setPositions([list.numLabel(boundary, num)])
        record.setBoundaries([boundary])
        record.setDimension(Connector.LENGTH, length)
        record.setDimension(Connector.RIBHEIGHT, ci.get(num).ribHeight)
        record.ribs = ribs
        record.multiplicity = isHalf ? -1 : 1
        record.support = ci.typeOf(num) === "MV" ? Connector.FIXED : Connector.HINGED
        record.coordinate = ci.coordinateOf(num)
        record.setCapacity(Connector.ALL, list.rowCapacity(boundary, num) / 100)
        record.setCapacity(Connector.MOMENT, Math.abs(moment) / maxMoment)
        record.setCapacity(Connector.FORCE, Math.abs(force) / maxForce)
        record.setForce(Connector.Z, force)
        record.setMoment(Connector.Y, moment)
        record.setOtherEnds(cr.otherForces[num], cr.otherForceSituations[num], cr.otherMoments[num],
                            cr.otherMomentSituations[num], cr.otherForceMoments[num])
        record.setExtraData(Connector.REINFORCEMENT_AREA, cr.reinforcementArea[num])
        record.setExtraData(Connector.REINFORCEMENT_AREA_INSIDE, cr.reinforcementAreaInside[num])
        record.setExtraData(Connector.LEVEL_CHANGE, list.levelChange())
        record.setFlag(Connector.BENT, cr.uGurt[num] === list.bentCode)
        record.setFlag(Connector.RIBTYPE, ribType)
        record.setFlag(Connector.PLATE_WALL, list.plateWall())
        return record
    }

    // The boundaries of an interval: for a corner, its own and every other
    // one whose corner bears the same number, as the two ends of a loggia's
    // front share theirs with the sides.
    function boundariesOf(boundary, num) {
        var shared = [boundary]
        if (!list.isCorner(boundary, num))
            return shared
        var label = list.numLabel(boundary, num)
        for (var b = 0; b < list.connectorIntervalList.length; ++b) {
            for (var i = 0; i < list.intervalCount(b); ++i) {
                if (b !== boundary && list.isCorner(b, i) && list.numLabel(b, i) === label)
                    shared.push(b)
            }
        }
        return shared
    }

    function insulation(row) {
        var length = list.intervalsOf(row.bdry).lengthOf(row.pos)
        var version = ConnectorName.getExtraInsulation(list.connectorSettings, length)
        var record = list.connectorList.createConnector("ZEB", ConnectorName.getType(version), version,
                                                        list.connectorSettings)
        record.setPositions([list.numLabel(row.bdry, row.pos)])
        record.setBoundaries(boundariesOf(row.bdry, row.pos))
        record.setDimension(Connector.LENGTH, length)
        record.ribs = 0
        record.support = list.isCorner(row.bdry, row.pos) ? Connector.CORNER : Connector.FREE
        record.setFlag(Connector.PLATE_WALL, list.plateWall())
        return record
    }
}
