// Covers the picture with the colour arg.rgb at strength arg.a. With no uniform set it is the plain picture.
void main() {
    gl_FragColor = washed(arg.a);
}
