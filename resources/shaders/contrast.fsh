// Raises the contrast by up to floatValue (1 doubles it), and lets it settle again.
void main() {
    vec4 picture = pictureAt(v_texCoord);
    vec3 grey = vec3(0.5 * picture.a);
    vec3 stretched = mix(grey, picture.rgb, 1.0 + floatValue * swell());
    gl_FragColor = vec4(clamp(stretched, 0.0, picture.a), picture.a);
}
