import { addCity } from './_city.mjs';
import { environment, movers, setting } from './_paris/environment.mjs';
import { landmarks } from './_paris/landmarks.mjs';

export const city = { source: 'assets/areas/0_paris.yaml', environment, setting, landmarks, movers };

export default (build) => addCity(build, city);
