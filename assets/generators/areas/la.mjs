import { addCity } from './_city.mjs';
import { environment, movers, setting } from './_la/environment.mjs';
import { landmarks } from './_la/landmarks.mjs';

export const city = { source: 'assets/areas/1_la.yaml', environment, setting, landmarks, movers };

export default (build) => addCity(build, city);
