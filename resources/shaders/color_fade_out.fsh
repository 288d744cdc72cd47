// The colour arg.rgb at strength arg.a, times floatValue, which the controller lets fade.
void main() {
    gl_FragColor = washed(arg.a * floatValue);
}
