// Breaks into tiles of up to floatValue, a share of the texture's size, and comes together again.
void main() {
    float tile = floatValue * swell();
    gl_FragColor = pictureAt(tile > 0.001 ? (floor(v_texCoord / tile) + 0.5) * tile : v_texCoord);
}
