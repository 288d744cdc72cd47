// Blurs by up to floatValue, a share of the texture's size, and sharpens again.
void main() {
    float spacing = 0.5 * floatValue * swell();
    vec4 sum = vec4(0.0);
    for (int x = -2; x <= 2; x++) {
        for (int y = -2; y <= 2; y++) sum += pictureAt(v_texCoord + vec2(x, y) * spacing);
    }
    gl_FragColor = sum / 25.0;
}
