// The one kind of PNG that the build writes: 8-bit RGBA, each row stored as its difference from the row above.
import { deflateSync, inflateSync } from 'node:zlib';
import { Bitmap } from './bitmap.mjs';

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const BIT_DEPTH = 8;
const RGBA = 6;
const FILTER_UP = 2;
const HEADER_SIZE = 13;
const CHUNK_PREFIX = 8;
const CRC_SIZE = 4;
const CRC_TABLE = Uint32Array.from({ length: 256 }, (_, value) => {
    for (let bit = 0; bit < 8; bit++) value = value & 1 ? 0xedb88320 ^ (value >>> 1) : value >>> 1;
    return value;
});

function crc32(bytes) {
    let crc = ~0;
    for (let index = 0; index < bytes.length; index++) crc = CRC_TABLE[(crc ^ bytes[index]) & 0xff] ^ (crc >>> 8);
    return ~crc >>> 0;
}

function uint32(value) {
    const bytes = Buffer.alloc(4);
    bytes.writeUInt32BE(value);
    return bytes;
}

function chunk(type, data) {
    const body = Buffer.concat([Buffer.from(type), data]);
    return Buffer.concat([uint32(data.length), body, uint32(crc32(body))]);
}

export function encodePng({ width, height, data }) {
    const stride = width * 4;
    const rows = Buffer.alloc((stride + 1) * height);
    for (let y = 0, from = 0, to = 0; y < height; y++) {
        rows[to++] = FILTER_UP;
        for (let x = 0; x < stride; x++, from++) rows[to++] = data[from] - (y > 0 ? data[from - stride] : 0);
    }
    const header = Buffer.concat([uint32(width), uint32(height), Buffer.from([BIT_DEPTH, RGBA, 0, 0, 0])]);
    const chunks = [chunk('IHDR', header), chunk('IDAT', deflateSync(rows)), chunk('IEND', Buffer.alloc(0))];
    return Buffer.concat([SIGNATURE, ...chunks]);
}

/** Reads only what `encodePng` wrote. */
export function decodePng(png) {
    const header = SIGNATURE.length + CHUNK_PREFIX;
    const dataChunk = header + HEADER_SIZE + CRC_SIZE;
    const start = dataChunk + CHUNK_PREFIX;
    const rows = inflateSync(png.subarray(start, start + png.readUInt32BE(dataChunk)));

    const bitmap = new Bitmap(png.readUInt32BE(header), png.readUInt32BE(header + 4));
    const { data, height } = bitmap;
    const stride = bitmap.width * 4;
    for (let y = 0, from = 0, to = 0; y < height; y++) {
        if (rows[from++] !== FILTER_UP) throw new Error('this PNG was not written by the asset build');
        for (let x = 0; x < stride; x++, to++) data[to] = rows[from++] + (y > 0 ? data[to - stride] : 0);
    }
    return bitmap;
}
