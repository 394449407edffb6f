import { addCity } from './_city.mjs';
import { environment, movers, setting } from './_kuala_lumpur/environment.mjs';
import { landmarks } from './_kuala_lumpur/landmarks.mjs';

export const city = { source: 'assets/areas/2_kuala_lumpur.yaml', environment, setting, landmarks, movers };

export default (build) => addCity(build, city);
