import { addCity } from './_city.mjs';
import { environment, movers, setting } from './_kitz/environment.mjs';
import { landmarks } from './_kitz/landmarks.mjs';

export const city = { source: 'assets/areas/3_kitz.yaml', environment, setting, landmarks, movers };

export default (build) => addCity(build, city);
