// Takes all colour out of the picture.
void main() {
    vec4 picture = pictureAt(v_texCoord);
    float brightness = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(brightness), picture.a);
}
