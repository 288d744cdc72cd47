// Flashes the colour arg.rgb at strength arg.a, floatValue times a second.
void main() {
    float flash = 0.5 - 0.5 * cos(2.0 * kPi * floatValue * time);
    gl_FragColor = washed(arg.a * flash);
}
