// The build puts this before every fragment shader. Colours are premultiplied by their alpha.
precision mediump float;

uniform sampler2D u_texture;
uniform vec4 arg;
uniform float floatValue;
uniform float finishTime;
uniform float time;
varying vec2 v_texCoord;
varying vec4 v_color;

const float kPi = 3.14159265;

vec4 pictureAt(vec2 texCoord) {
    return texture2D(u_texture, texCoord) * v_color;
}

// The picture, covered by that share of the colour in arg.rgb.
vec4 washed(float share) {
    vec4 picture = pictureAt(v_texCoord);
    return vec4(mix(picture.rgb, arg.rgb * picture.a, clamp(share, 0.0, 1.0)), picture.a);
}

// Rises from 0 to 1 and falls back to 0 in the course of the effect.
float swell() {
    return finishTime > 0.0 ? sin(kPi * min(time / finishTime, 1.0)) : 0.0;
}
