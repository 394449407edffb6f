// A light rig for each type of model: a sun from behind the viewer's shoulder, and no shadows.
const DAYLIGHT = { SunColor: '#FFF0D0', Intensity: 0.42, SkyColor: '#C4CEE2', GroundColor: '#A6B4D4' };
const WARM = { SunColor: '#FFE6B8', Intensity: 0.46, SkyColor: '#C6C4D6', GroundColor: '#B09CAC' };

const RIGS = {
    AirplaneTransition: [[40, -25, 0], DAYLIGHT],
    AreaCompleteAirplane: [[40, -25, 0], DAYLIGHT],
    Passport: [[30, 20, 0], DAYLIGHT],
    TrunkDailyIcon: [[42, 30, 0], WARM],
    TrunkDailyOverlay: [[42, 30, 0], WARM],
};

export default function (build) {
    for (const [type, [rotation, colors]] of Object.entries(RIGS)) {
        build.template(`rendering3d/lighting/${type}`, {
            rotation,
            Rendered3DLighting: { type },
            Light: { ...colors, Layers: ['Offscreen'], Shadows: false },
        });
    }
}
