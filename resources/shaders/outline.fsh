// Lays an outline of the colour arg behind the picture; floatValue is its width as a share of the texture's size.
void main() {
    float cover = 0.0;
    for (int i = 0; i < 8; i++) {
        float angle = float(i) * kPi / 4.0;
        cover = max(cover, pictureAt(v_texCoord + floatValue * vec2(cos(angle), sin(angle))).a);
    }
    vec4 picture = pictureAt(v_texCoord);
    gl_FragColor = picture + vec4(arg.rgb, 1.0) * arg.a * cover * (1.0 - picture.a);
}
