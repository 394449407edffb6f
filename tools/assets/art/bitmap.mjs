const BLEED_PIXELS = 8;

/** RGBA bytes with straight alpha, in rows from the top. */
export class Bitmap {
    constructor(width, height, data = new Uint8Array(width * height * 4)) {
        this.width = width;
        this.height = height;
        this.data = data;
    }

    static fromPremultiplied(width, height, premultiplied) {
        const data = Uint8ClampedArray.from(premultiplied);
        for (let offset = 0; offset < data.length; offset += 4) {
            const alpha = premultiplied[offset + 3];
            if (alpha === 0 || alpha === 255) continue;
            for (let channel = offset; channel < offset + 3; channel++)
                data[channel] = (premultiplied[channel] * 255) / alpha;
        }
        return new Bitmap(width, height, new Uint8Array(data.buffer));
    }

    pixel(x, y) {
        const offset = (y * this.width + x) * 4;
        return [...this.data.subarray(offset, offset + 4)];
    }

    /** Puts an opaque picture of the same size behind this one. */
    underlay(backdrop) {
        const { data } = this;
        for (let offset = 0; offset < data.length; offset += 4) {
            const showing = 1 - data[offset + 3] / 255;
            for (let channel = offset; channel < offset + 3; channel++)
                data[channel] += Math.round((backdrop.data[channel] - data[channel]) * showing);
            data[offset + 3] = 255;
        }
    }

    /** Gives clear pixels the colour of the nearest visible one, so that filtering draws no dark fringe. */
    bleed() {
        const { width, data } = this;
        const count = width * this.height;
        const isColored = new Uint8Array(count).map((_, index) => data[index * 4 + 3] > 0);
        if (!isColored.includes(0) || !isColored.includes(1)) return;
        this.#paintClearPixels(this.#meanColor());

        let edge = [];
        const spread = (from, to) => {
            if (isColored[to]) return;
            isColored[to] = 1;
            data.copyWithin(to * 4, from * 4, from * 4 + 3);
            edge.push(to);
        };
        for (let index = 0; index < count; index++) if (isColored[index]) edge.push(index);
        for (let step = 0; step < BLEED_PIXELS; step++) {
            const current = edge;
            edge = [];
            for (const index of current) {
                if (index % width > 0) spread(index, index - 1);
                if (index % width < width - 1) spread(index, index + 1);
                if (index >= width) spread(index, index - width);
                if (index + width < count) spread(index, index + width);
            }
        }
    }

    /** Copies `source` into a cell, `margin` from its top left corner, and fills the rest with the source's edges. */
    drawExtruded(source, cell, margin) {
        const clamp = (value, length) => Math.max(0, Math.min(length - 1, value));
        for (let y = 0; y < cell.height; y++) {
            const sourceRow = clamp(y - margin, source.height) * source.width;
            for (let x = 0; x < cell.width; x++) {
                const from = (sourceRow + clamp(x - margin, source.width)) * 4;
                const to = ((cell.y + y) * this.width + cell.x + x) * 4;
                for (let channel = 0; channel < 4; channel++) this.data[to + channel] = source.data[from + channel];
            }
        }
    }

    #meanColor() {
        const sums = [0, 0, 0];
        let weight = 0;
        for (let offset = 0; offset < this.data.length; offset += 4) {
            const alpha = this.data[offset + 3];
            weight += alpha;
            for (let channel = 0; channel < 3; channel++) sums[channel] += this.data[offset + channel] * alpha;
        }
        return Uint8Array.from(sums, (sum) => Math.round(sum / weight));
    }

    #paintClearPixels(rgb) {
        for (let offset = 0; offset < this.data.length; offset += 4)
            if (this.data[offset + 3] === 0) this.data.set(rgb, offset);
    }
}
