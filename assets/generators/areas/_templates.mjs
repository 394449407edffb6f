// The templates that the board loads for an area: its environment with all that moves, and its landmarks.

const PART_DELAY = 0.28;
const ICON_CLEARANCE = 0.25;

const distance = (a, b) => Math.hypot(...a.map((value, axis) => value - b[axis]));

function lengthOf({ points, closed }) {
    const ends = closed ? [...points.slice(1), points[0]] : points.slice(1);
    return ends.reduce((sum, point, index) => sum + distance(points[index], point), 0);
}

/** Movers cast no shadows, which would have to be redrawn in every frame. */
function routeNode(mover, index) {
    const follower = {
        Container: '..',
        Duration: lengthOf(mover) / mover.speed,
        StaysLevel: mover.level ?? false,
    };
    return {
        name: `Route${index}`,
        SplineContainer: { Knots: mover.points, Closed: mover.closed },
        children: mover.starts.map((start) => ({
            name: mover.model,
            MeshRenderer: { Model: mover.key, CastShadows: false },
            SplineFollower: { ...follower, StartOffset: start },
        })),
    };
}

function environment(area) {
    return {
        name: 'Environment',
        children: [{ name: 'City', MeshRenderer: { Model: area.environmentKey } }, ...area.movers.map(routeNode)],
    };
}

function landmarkNode({ id, key, parts, shape, plot }) {
    const height = shape.bounds.max[1];
    const rising = parts.map((part, index) => ({ parent: part, delay: index * PART_DELAY }));
    const effect = (name, delay) => ({ parent: 'Effects', particleTemplate: `board/fx/${name}`, delay });
    const finish = parts.length * PART_DELAY + 0.3;
    const effects = [effect('building_dust', 0), effect('building_dust', finish / 2), effect('building_done', finish)];
    return {
        name: `Upgrade_${id}`,
        active: false,
        UpgradeController: {
            Id: id,
            _cameraTarget: 'CameraTarget',
            _animationInfo: { Animations: rising, Particles: effects },
        },
        children: [
            ...parts.map((part) => ({ name: part, MeshRenderer: { Model: key, Part: part } })),
            { name: 'CameraTarget', position: [0, height * 0.3, 0] },
            { name: 'Effects', scale: plot.radius },
            { use: 'upgrades/info_icon', rect: { y: height + ICON_CLEARANCE }, scale: 0.0058 },
        ],
    };
}

export function addTemplates(build, area) {
    const folder = `Boards/Area_${area.id}`;
    build.template(`${folder}/Environment_${area.id}`, environment(area));
    const upgrades = area.landmarks.map((landmark) => {
        const key = `${folder}/Upgrades/Upgrade_${landmark.id}`;
        build.template(key, landmarkNode(landmark));
        return { Template: key, Icon: landmark.iconKey };
    });
    build.json(`${folder}/Area_${area.id}_UpgradesRegistry`, { Upgrades: upgrades });
}
