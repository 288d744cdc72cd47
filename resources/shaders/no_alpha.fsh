// Knows no half-transparency, so that a skeleton's parts never show through each other.
void main() {
    vec4 picture = pictureAt(v_texCoord);
    if (picture.a < 0.5) discard;
    gl_FragColor = vec4(picture.rgb / picture.a, 1.0);
}
