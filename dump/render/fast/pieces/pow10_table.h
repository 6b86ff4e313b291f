// SPDX-License-Identifier: MIT
// Made by pow10_table.py; do not edit.
#pragma once
#include <cstdint>

constexpr int pow10_min = -310, pow10_max = 342;

struct pow10_entry {
    uint64_t hi, lo;  // the 128-bit significand
};

// The exponent t of the significand's lowest bit: floor(k * log2 10) - 127.
constexpr int pow10_exponent(int k) { return ((k * 1741647) >> 19) - 127; }

inline constexpr pow10_entry pow10_table[] = {
    {0x93445b8731587ea3, 0x7ab3ee6afbe0211d},  // 1e-310
    {0xb8157268fdae9e4c, 0x5960ea05bad82964},  // 1e-309
    {0xe61acf033d1a45df, 0x6fb92487298e33bd},  // 1e-308
    {0x8fd0c16206306bab, 0xa5d3b6d479f8e056},  // 1e-307
    {0xb3c4f1ba87bc8696, 0x8f48a4899877186c},  // 1e-306
    {0xe0b62e2929aba83c, 0x331acdabfe94de87},  // 1e-305
    {0x8c71dcd9ba0b4925, 0x9ff0c08b7f1d0b14},  // 1e-304
    {0xaf8e5410288e1b6f, 0x07ecf0ae5ee44dd9},  // 1e-303
    {0xdb71e91432b1a24a, 0xc9e82cd9f69d6150},  // 1e-302
    {0x892731ac9faf056e, 0xbe311c083a225cd2},  // 1e-301
    {0xab70fe17c79ac6ca, 0x6dbd630a48aaf406},  // 1e-300
    {0xd64d3d9db981787d, 0x092cbbccdad5b108},  // 1e-299
    {0x85f0468293f0eb4e, 0x25bbf56008c58ea5},  // 1e-298
    {0xa76c582338ed2621, 0xaf2af2b80af6f24e},  // 1e-297
    {0xd1476e2c07286faa, 0x1af5af660db4aee1},  // 1e-296
    {0x82cca4db847945ca, 0x50d98d9fc890ed4d},  // 1e-295
    {0xa37fce126597973c, 0xe50ff107bab528a0},  // 1e-294
    {0xcc5fc196fefd7d0c, 0x1e53ed49a96272c8},  // 1e-293
    {0xff77b1fcbebcdc4f, 0x25e8e89c13bb0f7a},  // 1e-292
    {0x9faacf3df73609b1, 0x77b191618c54e9ac},  // 1e-291
    {0xc795830d75038c1d, 0xd59df5b9ef6a2417},  // 1e-290
    {0xf97ae3d0d2446f25, 0x4b0573286b44ad1d},  // 1e-289
    {0x9becce62836ac577, 0x4ee367f9430aec32},  // 1e-288
    {0xc2e801fb244576d5, 0x229c41f793cda73f},  // 1e-287
    {0xf3a20279ed56d48a, 0x6b43527578c1110f},  // 1e-286
    {0x9845418c345644d6, 0x830a13896b78aaa9},  // 1e-285
    {0xbe5691ef416bd60c, 0x23cc986bc656d553},  // 1e-284
    {0xedec366b11c6cb8f, 0x2cbfbe86b7ec8aa8},  // 1e-283
    {0x94b3a202eb1c3f39, 0x7bf7d71432f3d6a9},  // 1e-282
    {0xb9e08a83a5e34f07, 0xdaf5ccd93fb0cc53},  // 1e-281
    {0xe858ad248f5c22c9, 0xd1b3400f8f9cff68},  // 1e-280
    {0x91376c36d99995be, 0x23100809b9c21fa1},  // 1e-279
    {0xb58547448ffffb2d, 0xabd40a0c2832a78a},  // 1e-278
    {0xe2e69915b3fff9f9, 0x16c90c8f323f516c},  // 1e-277
    {0x8dd01fad907ffc3b, 0xae3da7d97f6792e3},  // 1e-276
    {0xb1442798f49ffb4a, 0x99cd11cfdf41779c},  // 1e-275
    {0xdd95317f31c7fa1d, 0x40405643d711d583},  // 1e-274
    {0x8a7d3eef7f1cfc52, 0x482835ea666b2572},  // 1e-273
    {0xad1c8eab5ee43b66, 0xda3243650005eecf},  // 1e-272
    {0xd863b256369d4a40, 0x90bed43e40076a82},  // 1e-271
    {0x873e4f75e2224e68, 0x5a7744a6e804a291},  // 1e-270
    {0xa90de3535aaae202, 0x711515d0a205cb36},  // 1e-269
    {0xd3515c2831559a83, 0x0d5a5b44ca873e03},  // 1e-268
    {0x8412d9991ed58091, 0xe858790afe9486c2},  // 1e-267
    {0xa5178fff668ae0b6, 0x626e974dbe39a872},  // 1e-266
    {0xce5d73ff402d98e3, 0xfb0a3d212dc8128f},  // 1e-265
    {0x80fa687f881c7f8e, 0x7ce66634bc9d0b99},  // 1e-264
    {0xa139029f6a239f72, 0x1c1fffc1ebc44e80},  // 1e-263
    {0xc987434744ac874e, 0xa327ffb266b56220},  // 1e-262
    {0xfbe9141915d7a922, 0x4bf1ff9f0062baa8},  // 1e-261
    {0x9d71ac8fada6c9b5, 0x6f773fc3603db4a9},  // 1e-260
    {0xc4ce17b399107c22, 0xcb550fb4384d21d3},  // 1e-259
    {0xf6019da07f549b2b, 0x7e2a53a146606a48},  // 1e-258
    {0x99c102844f94e0fb, 0x2eda7444cbfc426d},  // 1e-257
    {0xc0314325637a1939, 0xfa911155fefb5308},  // 1e-256
    {0xf03d93eebc589f88, 0x793555ab7eba27ca},  // 1e-255
    {0x96267c7535b763b5, 0x4bc1558b2f3458de},  // 1e-254
    {0xbbb01b9283253ca2, 0x9eb1aaedfb016f16},  // 1e-253
    {0xea9c227723ee8bcb, 0x465e15a979c1cadc},  // 1e-252
    {0x92a1958a7675175f, 0x0bfacd89ec191ec9},  // 1e-251
    {0xb749faed14125d36, 0xcef980ec671f667b},  // 1e-250
    {0xe51c79a85916f484, 0x82b7e12780e7401a},  // 1e-249
    {0x8f31cc0937ae58d2, 0xd1b2ecb8b0908810},  // 1e-248
    {0xb2fe3f0b8599ef07, 0x861fa7e6dcb4aa15},  // 1e-247
    {0xdfbdcece67006ac9, 0x67a791e093e1d49a},  // 1e-246
    {0x8bd6a141006042bd, 0xe0c8bb2c5c6d24e0},  // 1e-245
    {0xaecc49914078536d, 0x58fae9f773886e18},  // 1e-244
    {0xda7f5bf590966848, 0xaf39a475506a899e},  // 1e-243
    {0x888f99797a5e012d, 0x6d8406c952429603},  // 1e-242
    {0xaab37fd7d8f58178, 0xc8e5087ba6d33b83},  // 1e-241
    {0xd5605fcdcf32e1d6, 0xfb1e4a9a90880a64},  // 1e-240
    {0x855c3be0a17fcd26, 0x5cf2eea09a55067f},  // 1e-239
    {0xa6b34ad8c9dfc06f, 0xf42faa48c0ea481e},  // 1e-238
    {0xd0601d8efc57b08b, 0xf13b94daf124da26},  // 1e-237
    {0x823c12795db6ce57, 0x76c53d08d6b70858},  // 1e-236
    {0xa2cb1717b52481ed, 0x54768c4b0c64ca6e},  // 1e-235
    {0xcb7ddcdda26da268, 0xa9942f5dcf7dfd09},  // 1e-234
    {0xfe5d54150b090b02, 0xd3f93b35435d7c4c},  // 1e-233
    {0x9efa548d26e5a6e1, 0xc47bc5014a1a6daf},  // 1e-232
    {0xc6b8e9b0709f109a, 0x359ab6419ca1091b},  // 1e-231
    {0xf867241c8cc6d4c0, 0xc30163d203c94b62},  // 1e-230
    {0x9b407691d7fc44f8, 0x79e0de63425dcf1d},  // 1e-229
    {0xc21094364dfb5636, 0x985915fc12f542e4},  // 1e-228
    {0xf294b943e17a2bc4, 0x3e6f5b7b17b2939d},  // 1e-227
    {0x979cf3ca6cec5b5a, 0xa705992ceecf9c42},  // 1e-226
    {0xbd8430bd08277231, 0x50c6ff782a838353},  // 1e-225
    {0xece53cec4a314ebd, 0xa4f8bf5635246428},  // 1e-224
    {0x940f4613ae5ed136, 0x871b7795e136be99},  // 1e-223
    {0xb913179899f68584, 0x28e2557b59846e3f},  // 1e-222
    {0xe757dd7ec07426e5, 0x331aeada2fe589cf},  // 1e-221
    {0x9096ea6f3848984f, 0x3ff0d2c85def7621},  // 1e-220
    {0xb4bca50b065abe63, 0x0fed077a756b53a9},  // 1e-219
    {0xe1ebce4dc7f16dfb, 0xd3e8495912c62894},  // 1e-218
    {0x8d3360f09cf6e4bd, 0x64712dd7abbbd95c},  // 1e-217
    {0xb080392cc4349dec, 0xbd8d794d96aacfb3},  // 1e-216
    {0xdca04777f541c567, 0xecf0d7a0fc5583a0},  // 1e-215
    {0x89e42caaf9491b60, 0xf41686c49db57244},  // 1e-214
    {0xac5d37d5b79b6239, 0x311c2875c522ced5},  // 1e-213
    {0xd77485cb25823ac7, 0x7d633293366b828b},  // 1e-212
    {0x86a8d39ef77164bc, 0xae5dff9c02033197},  // 1e-211
    {0xa8530886b54dbdeb, 0xd9f57f830283fdfc},  // 1e-210
    {0xd267caa862a12d66, 0xd072df63c324fd7b},  // 1e-209
    {0x8380dea93da4bc60, 0x4247cb9e59f71e6d},  // 1e-208
    {0xa46116538d0deb78, 0x52d9be85f074e608},  // 1e-207
    {0xcd795be870516656, 0x67902e276c921f8b},  // 1e-206
    {0x806bd9714632dff6, 0x00ba1cd8a3db53b6},  // 1e-205
    {0xa086cfcd97bf97f3, 0x80e8a40eccd228a4},  // 1e-204
    {0xc8a883c0fdaf7df0, 0x6122cd128006b2cd},  // 1e-203
    {0xfad2a4b13d1b5d6c, 0x796b805720085f81},  // 1e-202
    {0x9cc3a6eec6311a63, 0xcbe3303674053bb0},  // 1e-201
    {0xc3f490aa77bd60fc, 0xbedbfc4411068a9c},  // 1e-200
    {0xf4f1b4d515acb93b, 0xee92fb5515482d44},  // 1e-199
    {0x991711052d8bf3c5, 0x751bdd152d4d1c4a},  // 1e-198
    {0xbf5cd54678eef0b6, 0xd262d45a78a0635d},  // 1e-197
    {0xef340a98172aace4, 0x86fb897116c87c34},  // 1e-196
    {0x9580869f0e7aac0e, 0xd45d35e6ae3d4da0},  // 1e-195
    {0xbae0a846d2195712, 0x8974836059cca109},  // 1e-194
    {0xe998d258869facd7, 0x2bd1a438703fc94b},  // 1e-193
    {0x91ff83775423cc06, 0x7b6306a34627ddcf},  // 1e-192
    {0xb67f6455292cbf08, 0x1a3bc84c17b1d542},  // 1e-191
    {0xe41f3d6a7377eeca, 0x20caba5f1d9e4a93},  // 1e-190
    {0x8e938662882af53e, 0x547eb47b7282ee9c},  // 1e-189
    {0xb23867fb2a35b28d, 0xe99e619a4f23aa43},  // 1e-188
    {0xdec681f9f4c31f31, 0x6405fa00e2ec94d4},  // 1e-187
    {0x8b3c113c38f9f37e, 0xde83bc408dd3dd04},  // 1e-186
    {0xae0b158b4738705e, 0x9624ab50b148d445},  // 1e-185
    {0xd98ddaee19068c76, 0x3badd624dd9b0957},  // 1e-184
    {0x87f8a8d4cfa417c9, 0xe54ca5d70a80e5d6},  // 1e-183
    {0xa9f6d30a038d1dbc, 0x5e9fcf4ccd211f4c},  // 1e-182
    {0xd47487cc8470652b, 0x7647c3200069671f},  // 1e-181
    {0x84c8d4dfd2c63f3b, 0x29ecd9f40041e073},  // 1e-180
    {0xa5fb0a17c777cf09, 0xf468107100525890},  // 1e-179
    {0xcf79cc9db955c2cc, 0x7182148d4066eeb4},  // 1e-178
    {0x81ac1fe293d599bf, 0xc6f14cd848405530},  // 1e-177
    {0xa21727db38cb002f, 0xb8ada00e5a506a7c},  // 1e-176
    {0xca9cf1d206fdc03b, 0xa6d90811f0e4851c},  // 1e-175
    {0xfd442e4688bd304a, 0x908f4a166d1da663},  // 1e-174
    {0x9e4a9cec15763e2e, 0x9a598e4e043287fe},  // 1e-173
    {0xc5dd44271ad3cdba, 0x40eff1e1853f29fd},  // 1e-172
    {0xf7549530e188c128, 0xd12bee59e68ef47c},  // 1e-171
    {0x9a94dd3e8cf578b9, 0x82bb74f8301958ce},  // 1e-170
    {0xc13a148e3032d6e7, 0xe36a52363c1faf01},  // 1e-169
    {0xf18899b1bc3f8ca1, 0xdc44e6c3cb279ac1},  // 1e-168
    {0x96f5600f15a7b7e5, 0x29ab103a5ef8c0b9},  // 1e-167
    {0xbcb2b812db11a5de, 0x7415d448f6b6f0e7},  // 1e-166
    {0xebdf661791d60f56, 0x111b495b3464ad21},  // 1e-165
    {0x936b9fcebb25c995, 0xcab10dd900beec34},  // 1e-164
    {0xb84687c269ef3bfb, 0x3d5d514f40eea742},  // 1e-163
    {0xe65829b3046b0afa, 0x0cb4a5a3112a5112},  // 1e-162
    {0x8ff71a0fe2c2e6dc, 0x47f0e785eaba72ab},  // 1e-161
    {0xb3f4e093db73a093, 0x59ed216765690f56},  // 1e-160
    {0xe0f218b8d25088b8, 0x306869c13ec3532c},  // 1e-159
    {0x8c974f7383725573, 0x1e414218c73a13fb},  // 1e-158
    {0xafbd2350644eeacf, 0xe5d1929ef90898fa},  // 1e-157
    {0xdbac6c247d62a583, 0xdf45f746b74abf39},  // 1e-156
    {0x894bc396ce5da772, 0x6b8bba8c328eb783},  // 1e-155
    {0xab9eb47c81f5114f, 0x066ea92f3f326564},  // 1e-154
    {0xd686619ba27255a2, 0xc80a537b0efefebd},  // 1e-153
    {0x8613fd0145877585, 0xbd06742ce95f5f36},  // 1e-152
    {0xa798fc4196e952e7, 0x2c48113823b73704},  // 1e-151
    {0xd17f3b51fca3a7a0, 0xf75a15862ca504c5},  // 1e-150
    {0x82ef85133de648c4, 0x9a984d73dbe722fb},  // 1e-149
    {0xa3ab66580d5fdaf5, 0xc13e60d0d2e0ebba},  // 1e-148
    {0xcc963fee10b7d1b3, 0x318df905079926a8},  // 1e-147
    {0xffbbcfe994e5c61f, 0xfdf17746497f7052},  // 1e-146
    {0x9fd561f1fd0f9bd3, 0xfeb6ea8bedefa633},  // 1e-145
    {0xc7caba6e7c5382c8, 0xfe64a52ee96b8fc0},  // 1e-144
    {0xf9bd690a1b68637b, 0x3dfdce7aa3c673b0},  // 1e-143
    {0x9c1661a651213e2d, 0x06bea10ca65c084e},  // 1e-142
    {0xc31bfa0fe5698db8, 0x486e494fcff30a62},  // 1e-141
    {0xf3e2f893dec3f126, 0x5a89dba3c3efccfa},  // 1e-140
    {0x986ddb5c6b3a76b7, 0xf89629465a75e01c},  // 1e-139
    {0xbe89523386091465, 0xf6bbb397f1135823},  // 1e-138
    {0xee2ba6c0678b597f, 0x746aa07ded582e2c},  // 1e-137
    {0x94db483840b717ef, 0xa8c2a44eb4571cdc},  // 1e-136
    {0xba121a4650e4ddeb, 0x92f34d62616ce413},  // 1e-135
    {0xe896a0d7e51e1566, 0x77b020baf9c81d17},  // 1e-134
    {0x915e2486ef32cd60, 0x0ace1474dc1d122e},  // 1e-133
    {0xb5b5ada8aaff80b8, 0x0d819992132456ba},  // 1e-132
    {0xe3231912d5bf60e6, 0x10e1fff697ed6c69},  // 1e-131
    {0x8df5efabc5979c8f, 0xca8d3ffa1ef463c1},  // 1e-130
    {0xb1736b96b6fd83b3, 0xbd308ff8a6b17cb2},  // 1e-129
    {0xddd0467c64bce4a0, 0xac7cb3f6d05ddbde},  // 1e-128
    {0x8aa22c0dbef60ee4, 0x6bcdf07a423aa96b},  // 1e-127
    {0xad4ab7112eb3929d, 0x86c16c98d2c953c6},  // 1e-126
    {0xd89d64d57a607744, 0xe871c7bf077ba8b7},  // 1e-125
    {0x87625f056c7c4a8b, 0x11471cd764ad4972},  // 1e-124
    {0xa93af6c6c79b5d2d, 0xd598e40d3dd89bcf},  // 1e-123
    {0xd389b47879823479, 0x4aff1d108d4ec2c3},  // 1e-122
    {0x843610cb4bf160cb, 0xcedf722a585139ba},  // 1e-121
    {0xa54394fe1eedb8fe, 0xc2974eb4ee658828},  // 1e-120
    {0xce947a3da6a9273e, 0x733d226229feea32},  // 1e-119
    {0x811ccc668829b887, 0x0806357d5a3f525f},  // 1e-118
    {0xa163ff802a3426a8, 0xca07c2dcb0cf26f7},  // 1e-117
    {0xc9bcff6034c13052, 0xfc89b393dd02f0b5},  // 1e-116
    {0xfc2c3f3841f17c67, 0xbbac2078d443ace2},  // 1e-115
    {0x9d9ba7832936edc0, 0xd54b944b84aa4c0d},  // 1e-114
    {0xc5029163f384a931, 0x0a9e795e65d4df11},  // 1e-113
    {0xf64335bcf065d37d, 0x4d4617b5ff4a16d5},  // 1e-112
    {0x99ea0196163fa42e, 0x504bced1bf8e4e45},  // 1e-111
    {0xc06481fb9bcf8d39, 0xe45ec2862f71e1d6},  // 1e-110
    {0xf07da27a82c37088, 0x5d767327bb4e5a4c},  // 1e-109
    {0x964e858c91ba2655, 0x3a6a07f8d510f86f},  // 1e-108
    {0xbbe226efb628afea, 0x890489f70a55368b},  // 1e-107
    {0xeadab0aba3b2dbe5, 0x2b45ac74ccea842e},  // 1e-106
    {0x92c8ae6b464fc96f, 0x3b0b8bc90012929d},  // 1e-105
    {0xb77ada0617e3bbcb, 0x09ce6ebb40173744},  // 1e-104
    {0xe55990879ddcaabd, 0xcc420a6a101d0515},  // 1e-103
    {0x8f57fa54c2a9eab6, 0x9fa946824a12232d},  // 1e-102
    {0xb32df8e9f3546564, 0x47939822dc96abf9},  // 1e-101
    {0xdff9772470297ebd, 0x59787e2b93bc56f7},  // 1e-100
    {0x8bfbea76c619ef36, 0x57eb4edb3c55b65a},  // 1e-99
    {0xaefae51477a06b03, 0xede622920b6b23f1},  // 1e-98
    {0xdab99e59958885c4, 0xe95fab368e45eced},  // 1e-97
    {0x88b402f7fd75539b, 0x11dbcb0218ebb414},  // 1e-96
    {0xaae103b5fcd2a881, 0xd652bdc29f26a119},  // 1e-95
    {0xd59944a37c0752a2, 0x4be76d3346f0495f},  // 1e-94
    {0x857fcae62d8493a5, 0x6f70a4400c562ddb},  // 1e-93
    {0xa6dfbd9fb8e5b88e, 0xcb4ccd500f6bb952},  // 1e-92
    {0xd097ad07a71f26b2, 0x7e2000a41346a7a7},  // 1e-91
    {0x825ecc24c873782f, 0x8ed400668c0c28c8},  // 1e-90
    {0xa2f67f2dfa90563b, 0x728900802f0f32fa},  // 1e-89
    {0xcbb41ef979346bca, 0x4f2b40a03ad2ffb9},  // 1e-88
    {0xfea126b7d78186bc, 0xe2f610c84987bfa8},  // 1e-87
    {0x9f24b832e6b0f436, 0x0dd9ca7d2df4d7c9},  // 1e-86
    {0xc6ede63fa05d3143, 0x91503d1c79720dbb},  // 1e-85
    {0xf8a95fcf88747d94, 0x75a44c6397ce912a},  // 1e-84
    {0x9b69dbe1b548ce7c, 0xc986afbe3ee11aba},  // 1e-83
    {0xc24452da229b021b, 0xfbe85badce996168},  // 1e-82
    {0xf2d56790ab41c2a2, 0xfae27299423fb9c3},  // 1e-81
    {0x97c560ba6b0919a5, 0xdccd879fc967d41a},  // 1e-80
    {0xbdb6b8e905cb600f, 0x5400e987bbc1c920},  // 1e-79
    {0xed246723473e3813, 0x290123e9aab23b68},  // 1e-78
    {0x9436c0760c86e30b, 0xf9a0b6720aaf6521},  // 1e-77
    {0xb94470938fa89bce, 0xf808e40e8d5b3e69},  // 1e-76
    {0xe7958cb87392c2c2, 0xb60b1d1230b20e04},  // 1e-75
    {0x90bd77f3483bb9b9, 0xb1c6f22b5e6f48c2},  // 1e-74
    {0xb4ecd5f01a4aa828, 0x1e38aeb6360b1af3},  // 1e-73
    {0xe2280b6c20dd5232, 0x25c6da63c38de1b0},  // 1e-72
    {0x8d590723948a535f, 0x579c487e5a38ad0e},  // 1e-71
    {0xb0af48ec79ace837, 0x2d835a9df0c6d851},  // 1e-70
    {0xdcdb1b2798182244, 0xf8e431456cf88e65},  // 1e-69
    {0x8a08f0f8bf0f156b, 0x1b8e9ecb641b58ff},  // 1e-68
    {0xac8b2d36eed2dac5, 0xe272467e3d222f3f},  // 1e-67
    {0xd7adf884aa879177, 0x5b0ed81dcc6abb0f},  // 1e-66
    {0x86ccbb52ea94baea, 0x98e947129fc2b4e9},  // 1e-65
    {0xa87fea27a539e9a5, 0x3f2398d747b36224},  // 1e-64
    {0xd29fe4b18e88640e, 0x8eec7f0d19a03aad},  // 1e-63
    {0x83a3eeeef9153e89, 0x1953cf68300424ac},  // 1e-62
    {0xa48ceaaab75a8e2b, 0x5fa8c3423c052dd7},  // 1e-61
    {0xcdb02555653131b6, 0x3792f412cb06794d},  // 1e-60
    {0x808e17555f3ebf11, 0xe2bbd88bbee40bd0},  // 1e-59
    {0xa0b19d2ab70e6ed6, 0x5b6aceaeae9d0ec4},  // 1e-58
    {0xc8de047564d20a8b, 0xf245825a5a445275},  // 1e-57
    {0xfb158592be068d2e, 0xeed6e2f0f0d56712},  // 1e-56
    {0x9ced737bb6c4183d, 0x55464dd69685606b},  // 1e-55
    {0xc428d05aa4751e4c, 0xaa97e14c3c26b886},  // 1e-54
    {0xf53304714d9265df, 0xd53dd99f4b3066a8},  // 1e-53
    {0x993fe2c6d07b7fab, 0xe546a8038efe4029},  // 1e-52
    {0xbf8fdb78849a5f96, 0xde98520472bdd033},  // 1e-51
    {0xef73d256a5c0f77c, 0x963e66858f6d4440},  // 1e-50
    {0x95a8637627989aad, 0xdde7001379a44aa8},  // 1e-49
    {0xbb127c53b17ec159, 0x5560c018580d5d52},  // 1e-48
    {0xe9d71b689dde71af, 0xaab8f01e6e10b4a6},  // 1e-47
    {0x9226712162ab070d, 0xcab3961304ca70e8},  // 1e-46
    {0xb6b00d69bb55c8d1, 0x3d607b97c5fd0d22},  // 1e-45
    {0xe45c10c42a2b3b05, 0x8cb89a7db77c506a},  // 1e-44
    {0x8eb98a7a9a5b04e3, 0x77f3608e92adb242},  // 1e-43
    {0xb267ed1940f1c61c, 0x55f038b237591ed3},  // 1e-42
    {0xdf01e85f912e37a3, 0x6b6c46dec52f6688},  // 1e-41
    {0x8b61313bbabce2c6, 0x2323ac4b3b3da015},  // 1e-40
    {0xae397d8aa96c1b77, 0xabec975e0a0d081a},  // 1e-39
    {0xd9c7dced53c72255, 0x96e7bd358c904a21},  // 1e-38
    {0x881cea14545c7575, 0x7e50d64177da2e54},  // 1e-37
    {0xaa242499697392d2, 0xdde50bd1d5d0b9e9},  // 1e-36
    {0xd4ad2dbfc3d07787, 0x955e4ec64b44e864},  // 1e-35
    {0x84ec3c97da624ab4, 0xbd5af13bef0b113e},  // 1e-34
    {0xa6274bbdd0fadd61, 0xecb1ad8aeacdd58e},  // 1e-33
    {0xcfb11ead453994ba, 0x67de18eda5814af2},  // 1e-32
    {0x81ceb32c4b43fcf4, 0x80eacf948770ced7},  // 1e-31
    {0xa2425ff75e14fc31, 0xa1258379a94d028d},  // 1e-30
    {0xcad2f7f5359a3b3e, 0x096ee45813a04330},  // 1e-29
    {0xfd87b5f28300ca0d, 0x8bca9d6e188853fc},  // 1e-28
    {0x9e74d1b791e07e48, 0x775ea264cf55347d},  // 1e-27
    {0xc612062576589dda, 0x95364afe032a819d},  // 1e-26
    {0xf79687aed3eec551, 0x3a83ddbd83f52204},  // 1e-25
    {0x9abe14cd44753b52, 0xc4926a9672793542},  // 1e-24
    {0xc16d9a0095928a27, 0x75b7053c0f178293},  // 1e-23
    {0xf1c90080baf72cb1, 0x5324c68b12dd6338},  // 1e-22
    {0x971da05074da7bee, 0xd3f6fc16ebca5e03},  // 1e-21
    {0xbce5086492111aea, 0x88f4bb1ca6bcf584},  // 1e-20
    {0xec1e4a7db69561a5, 0x2b31e9e3d06c32e5},  // 1e-19
    {0x9392ee8e921d5d07, 0x3aff322e62439fcf},  // 1e-18
    {0xb877aa3236a4b449, 0x09befeb9fad487c2},  // 1e-17
    {0xe69594bec44de15b, 0x4c2ebe687989a9b3},  // 1e-16
    {0x901d7cf73ab0acd9, 0x0f9d37014bf60a10},  // 1e-15
    {0xb424dc35095cd80f, 0x538484c19ef38c94},  // 1e-14
    {0xe12e13424bb40e13, 0x2865a5f206b06fb9},  // 1e-13
    {0x8cbccc096f5088cb, 0xf93f87b7442e45d3},  // 1e-12
    {0xafebff0bcb24aafe, 0xf78f69a51539d748},  // 1e-11
    {0xdbe6fecebdedd5be, 0xb573440e5a884d1b},  // 1e-10
    {0x89705f4136b4a597, 0x31680a88f8953030},  // 1e-9
    {0xabcc77118461cefc, 0xfdc20d2b36ba7c3d},  // 1e-8
    {0xd6bf94d5e57a42bc, 0x3d32907604691b4c},  // 1e-7
    {0x8637bd05af6c69b5, 0xa63f9a49c2c1b10f},  // 1e-6
    {0xa7c5ac471b478423, 0x0fcf80dc33721d53},  // 1e-5
    {0xd1b71758e219652b, 0xd3c36113404ea4a8},  // 1e-4
    {0x83126e978d4fdf3b, 0x645a1cac083126e9},  // 1e-3
    {0xa3d70a3d70a3d70a, 0x3d70a3d70a3d70a3},  // 1e-2
    {0xcccccccccccccccc, 0xcccccccccccccccc},  // 1e-1
    {0x8000000000000000, 0x0000000000000000},  // 1e0
    {0xa000000000000000, 0x0000000000000000},  // 1e1
    {0xc800000000000000, 0x0000000000000000},  // 1e2
    {0xfa00000000000000, 0x0000000000000000},  // 1e3
    {0x9c40000000000000, 0x0000000000000000},  // 1e4
    {0xc350000000000000, 0x0000000000000000},  // 1e5
    {0xf424000000000000, 0x0000000000000000},  // 1e6
    {0x9896800000000000, 0x0000000000000000},  // 1e7
    {0xbebc200000000000, 0x0000000000000000},  // 1e8
    {0xee6b280000000000, 0x0000000000000000},  // 1e9
    {0x9502f90000000000, 0x0000000000000000},  // 1e10
    {0xba43b74000000000, 0x0000000000000000},  // 1e11
    {0xe8d4a51000000000, 0x0000000000000000},  // 1e12
    {0x9184e72a00000000, 0x0000000000000000},  // 1e13
    {0xb5e620f480000000, 0x0000000000000000},  // 1e14
    {0xe35fa931a0000000, 0x0000000000000000},  // 1e15
    {0x8e1bc9bf04000000, 0x0000000000000000},  // 1e16
    {0xb1a2bc2ec5000000, 0x0000000000000000},  // 1e17
    {0xde0b6b3a76400000, 0x0000000000000000},  // 1e18
    {0x8ac7230489e80000, 0x0000000000000000},  // 1e19
    {0xad78ebc5ac620000, 0x0000000000000000},  // 1e20
    {0xd8d726b7177a8000, 0x0000000000000000},  // 1e21
    {0x878678326eac9000, 0x0000000000000000},  // 1e22
    {0xa968163f0a57b400, 0x0000000000000000},  // 1e23
    {0xd3c21bcecceda100, 0x0000000000000000},  // 1e24
    {0x84595161401484a0, 0x0000000000000000},  // 1e25
    {0xa56fa5b99019a5c8, 0x0000000000000000},  // 1e26
    {0xcecb8f27f4200f3a, 0x0000000000000000},  // 1e27
    {0x813f3978f8940984, 0x4000000000000000},  // 1e28
    {0xa18f07d736b90be5, 0x5000000000000000},  // 1e29
    {0xc9f2c9cd04674ede, 0xa400000000000000},  // 1e30
    {0xfc6f7c4045812296, 0x4d00000000000000},  // 1e31
    {0x9dc5ada82b70b59d, 0xf020000000000000},  // 1e32
    {0xc5371912364ce305, 0x6c28000000000000},  // 1e33
    {0xf684df56c3e01bc6, 0xc732000000000000},  // 1e34
    {0x9a130b963a6c115c, 0x3c7f400000000000},  // 1e35
    {0xc097ce7bc90715b3, 0x4b9f100000000000},  // 1e36
    {0xf0bdc21abb48db20, 0x1e86d40000000000},  // 1e37
    {0x96769950b50d88f4, 0x1314448000000000},  // 1e38
    {0xbc143fa4e250eb31, 0x17d955a000000000},  // 1e39
    {0xeb194f8e1ae525fd, 0x5dcfab0800000000},  // 1e40
    {0x92efd1b8d0cf37be, 0x5aa1cae500000000},  // 1e41
    {0xb7abc627050305ad, 0xf14a3d9e40000000},  // 1e42
    {0xe596b7b0c643c719, 0x6d9ccd05d0000000},  // 1e43
    {0x8f7e32ce7bea5c6f, 0xe4820023a2000000},  // 1e44
    {0xb35dbf821ae4f38b, 0xdda2802c8a800000},  // 1e45
    {0xe0352f62a19e306e, 0xd50b2037ad200000},  // 1e46
    {0x8c213d9da502de45, 0x4526f422cc340000},  // 1e47
    {0xaf298d050e4395d6, 0x9670b12b7f410000},  // 1e48
    {0xdaf3f04651d47b4c, 0x3c0cdd765f114000},  // 1e49
    {0x88d8762bf324cd0f, 0xa5880a69fb6ac800},  // 1e50
    {0xab0e93b6efee0053, 0x8eea0d047a457a00},  // 1e51
    {0xd5d238a4abe98068, 0x72a4904598d6d880},  // 1e52
    {0x85a36366eb71f041, 0x47a6da2b7f864750},  // 1e53
    {0xa70c3c40a64e6c51, 0x999090b65f67d924},  // 1e54
    {0xd0cf4b50cfe20765, 0xfff4b4e3f741cf6d},  // 1e55
    {0x82818f1281ed449f, 0xbff8f10e7a8921a4},  // 1e56
    {0xa321f2d7226895c7, 0xaff72d52192b6a0d},  // 1e57
    {0xcbea6f8ceb02bb39, 0x9bf4f8a69f764490},  // 1e58
    {0xfee50b7025c36a08, 0x02f236d04753d5b4},  // 1e59
    {0x9f4f2726179a2245, 0x01d762422c946590},  // 1e60
    {0xc722f0ef9d80aad6, 0x424d3ad2b7b97ef5},  // 1e61
    {0xf8ebad2b84e0d58b, 0xd2e0898765a7deb2},  // 1e62
    {0x9b934c3b330c8577, 0x63cc55f49f88eb2f},  // 1e63
    {0xc2781f49ffcfa6d5, 0x3cbf6b71c76b25fb},  // 1e64
    {0xf316271c7fc3908a, 0x8bef464e3945ef7a},  // 1e65
    {0x97edd871cfda3a56, 0x97758bf0e3cbb5ac},  // 1e66
    {0xbde94e8e43d0c8ec, 0x3d52eeed1cbea317},  // 1e67
    {0xed63a231d4c4fb27, 0x4ca7aaa863ee4bdd},  // 1e68
    {0x945e455f24fb1cf8, 0x8fe8caa93e74ef6a},  // 1e69
    {0xb975d6b6ee39e436, 0xb3e2fd538e122b44},  // 1e70
    {0xe7d34c64a9c85d44, 0x60dbbca87196b616},  // 1e71
    {0x90e40fbeea1d3a4a, 0xbc8955e946fe31cd},  // 1e72
    {0xb51d13aea4a488dd, 0x6babab6398bdbe41},  // 1e73
    {0xe264589a4dcdab14, 0xc696963c7eed2dd1},  // 1e74
    {0x8d7eb76070a08aec, 0xfc1e1de5cf543ca2},  // 1e75
    {0xb0de65388cc8ada8, 0x3b25a55f43294bcb},  // 1e76
    {0xdd15fe86affad912, 0x49ef0eb713f39ebe},  // 1e77
    {0x8a2dbf142dfcc7ab, 0x6e3569326c784337},  // 1e78
    {0xacb92ed9397bf996, 0x49c2c37f07965404},  // 1e79
    {0xd7e77a8f87daf7fb, 0xdc33745ec97be906},  // 1e80
    {0x86f0ac99b4e8dafd, 0x69a028bb3ded71a3},  // 1e81
    {0xa8acd7c0222311bc, 0xc40832ea0d68ce0c},  // 1e82
    {0xd2d80db02aabd62b, 0xf50a3fa490c30190},  // 1e83
    {0x83c7088e1aab65db, 0x792667c6da79e0fa},  // 1e84
    {0xa4b8cab1a1563f52, 0x577001b891185938},  // 1e85
    {0xcde6fd5e09abcf26, 0xed4c0226b55e6f86},  // 1e86
    {0x80b05e5ac60b6178, 0x544f8158315b05b4},  // 1e87
    {0xa0dc75f1778e39d6, 0x696361ae3db1c721},  // 1e88
    {0xc913936dd571c84c, 0x03bc3a19cd1e38e9},  // 1e89
    {0xfb5878494ace3a5f, 0x04ab48a04065c723},  // 1e90
    {0x9d174b2dcec0e47b, 0x62eb0d64283f9c76},  // 1e91
    {0xc45d1df942711d9a, 0x3ba5d0bd324f8394},  // 1e92
    {0xf5746577930d6500, 0xca8f44ec7ee36479},  // 1e93
    {0x9968bf6abbe85f20, 0x7e998b13cf4e1ecb},  // 1e94
    {0xbfc2ef456ae276e8, 0x9e3fedd8c321a67e},  // 1e95
    {0xefb3ab16c59b14a2, 0xc5cfe94ef3ea101e},  // 1e96
    {0x95d04aee3b80ece5, 0xbba1f1d158724a12},  // 1e97
    {0xbb445da9ca61281f, 0x2a8a6e45ae8edc97},  // 1e98
    {0xea1575143cf97226, 0xf52d09d71a3293bd},  // 1e99
    {0x924d692ca61be758, 0x593c2626705f9c56},  // 1e100
    {0xb6e0c377cfa2e12e, 0x6f8b2fb00c77836c},  // 1e101
    {0xe498f455c38b997a, 0x0b6dfb9c0f956447},  // 1e102
    {0x8edf98b59a373fec, 0x4724bd4189bd5eac},  // 1e103
    {0xb2977ee300c50fe7, 0x58edec91ec2cb657},  // 1e104
    {0xdf3d5e9bc0f653e1, 0x2f2967b66737e3ed},  // 1e105
    {0x8b865b215899f46c, 0xbd79e0d20082ee74},  // 1e106
    {0xae67f1e9aec07187, 0xecd8590680a3aa11},  // 1e107
    {0xda01ee641a708de9, 0xe80e6f4820cc9495},  // 1e108
    {0x884134fe908658b2, 0x3109058d147fdcdd},  // 1e109
    {0xaa51823e34a7eede, 0xbd4b46f0599fd415},  // 1e110
    {0xd4e5e2cdc1d1ea96, 0x6c9e18ac7007c91a},  // 1e111
    {0x850fadc09923329e, 0x03e2cf6bc604ddb0},  // 1e112
    {0xa6539930bf6bff45, 0x84db8346b786151c},  // 1e113
    {0xcfe87f7cef46ff16, 0xe612641865679a63},  // 1e114
    {0x81f14fae158c5f6e, 0x4fcb7e8f3f60c07e},  // 1e115
    {0xa26da3999aef7749, 0xe3be5e330f38f09d},  // 1e116
    {0xcb090c8001ab551c, 0x5cadf5bfd3072cc5},  // 1e117
    {0xfdcb4fa002162a63, 0x73d9732fc7c8f7f6},  // 1e118
    {0x9e9f11c4014dda7e, 0x2867e7fddcdd9afa},  // 1e119
    {0xc646d63501a1511d, 0xb281e1fd541501b8},  // 1e120
    {0xf7d88bc24209a565, 0x1f225a7ca91a4226},  // 1e121
    {0x9ae757596946075f, 0x3375788de9b06958},  // 1e122
    {0xc1a12d2fc3978937, 0x0052d6b1641c83ae},  // 1e123
    {0xf209787bb47d6b84, 0xc0678c5dbd23a49a},  // 1e124
    {0x9745eb4d50ce6332, 0xf840b7ba963646e0},  // 1e125
    {0xbd176620a501fbff, 0xb650e5a93bc3d898},  // 1e126
    {0xec5d3fa8ce427aff, 0xa3e51f138ab4cebe},  // 1e127
    {0x93ba47c980e98cdf, 0xc66f336c36b10137},  // 1e128
    {0xb8a8d9bbe123f017, 0xb80b0047445d4184},  // 1e129
    {0xe6d3102ad96cec1d, 0xa60dc059157491e5},  // 1e130
    {0x9043ea1ac7e41392, 0x87c89837ad68db2f},  // 1e131
    {0xb454e4a179dd1877, 0x29babe4598c311fb},  // 1e132
    {0xe16a1dc9d8545e94, 0xf4296dd6fef3d67a},  // 1e133
    {0x8ce2529e2734bb1d, 0x1899e4a65f58660c},  // 1e134
    {0xb01ae745b101e9e4, 0x5ec05dcff72e7f8f},  // 1e135
    {0xdc21a1171d42645d, 0x76707543f4fa1f73},  // 1e136
    {0x899504ae72497eba, 0x6a06494a791c53a8},  // 1e137
    {0xabfa45da0edbde69, 0x0487db9d17636892},  // 1e138
    {0xd6f8d7509292d603, 0x45a9d2845d3c42b6},  // 1e139
    {0x865b86925b9bc5c2, 0x0b8a2392ba45a9b2},  // 1e140
    {0xa7f26836f282b732, 0x8e6cac7768d7141e},  // 1e141
    {0xd1ef0244af2364ff, 0x3207d795430cd926},  // 1e142
    {0x8335616aed761f1f, 0x7f44e6bd49e807b8},  // 1e143
    {0xa402b9c5a8d3a6e7, 0x5f16206c9c6209a6},  // 1e144
    {0xcd036837130890a1, 0x36dba887c37a8c0f},  // 1e145
    {0x802221226be55a64, 0xc2494954da2c9789},  // 1e146
    {0xa02aa96b06deb0fd, 0xf2db9baa10b7bd6c},  // 1e147
    {0xc83553c5c8965d3d, 0x6f92829494e5acc7},  // 1e148
    {0xfa42a8b73abbf48c, 0xcb772339ba1f17f9},  // 1e149
    {0x9c69a97284b578d7, 0xff2a760414536efb},  // 1e150
    {0xc38413cf25e2d70d, 0xfef5138519684aba},  // 1e151
    {0xf46518c2ef5b8cd1, 0x7eb258665fc25d69},  // 1e152
    {0x98bf2f79d5993802, 0xef2f773ffbd97a61},  // 1e153
    {0xbeeefb584aff8603, 0xaafb550ffacfd8fa},  // 1e154
    {0xeeaaba2e5dbf6784, 0x95ba2a53f983cf38},  // 1e155
    {0x952ab45cfa97a0b2, 0xdd945a747bf26183},  // 1e156
    {0xba756174393d88df, 0x94f971119aeef9e4},  // 1e157
    {0xe912b9d1478ceb17, 0x7a37cd5601aab85d},  // 1e158
    {0x91abb422ccb812ee, 0xac62e055c10ab33a},  // 1e159
    {0xb616a12b7fe617aa, 0x577b986b314d6009},  // 1e160
    {0xe39c49765fdf9d94, 0xed5a7e85fda0b80b},  // 1e161
    {0x8e41ade9fbebc27d, 0x14588f13be847307},  // 1e162
    {0xb1d219647ae6b31c, 0x596eb2d8ae258fc8},  // 1e163
    {0xde469fbd99a05fe3, 0x6fca5f8ed9aef3bb},  // 1e164
    {0x8aec23d680043bee, 0x25de7bb9480d5854},  // 1e165
    {0xada72ccc20054ae9, 0xaf561aa79a10ae6a},  // 1e166
    {0xd910f7ff28069da4, 0x1b2ba1518094da04},  // 1e167
    {0x87aa9aff79042286, 0x90fb44d2f05d0842},  // 1e168
    {0xa99541bf57452b28, 0x353a1607ac744a53},  // 1e169
    {0xd3fa922f2d1675f2, 0x42889b8997915ce8},  // 1e170
    {0x847c9b5d7c2e09b7, 0x69956135febada11},  // 1e171
    {0xa59bc234db398c25, 0x43fab9837e699095},  // 1e172
    {0xcf02b2c21207ef2e, 0x94f967e45e03f4bb},  // 1e173
    {0x8161afb94b44f57d, 0x1d1be0eebac278f5},  // 1e174
    {0xa1ba1ba79e1632dc, 0x6462d92a69731732},  // 1e175
    {0xca28a291859bbf93, 0x7d7b8f7503cfdcfe},  // 1e176
    {0xfcb2cb35e702af78, 0x5cda735244c3d43e},  // 1e177
    {0x9defbf01b061adab, 0x3a0888136afa64a7},  // 1e178
    {0xc56baec21c7a1916, 0x088aaa1845b8fdd0},  // 1e179
    {0xf6c69a72a3989f5b, 0x8aad549e57273d45},  // 1e180
    {0x9a3c2087a63f6399, 0x36ac54e2f678864b},  // 1e181
    {0xc0cb28a98fcf3c7f, 0x84576a1bb416a7dd},  // 1e182
    {0xf0fdf2d3f3c30b9f, 0x656d44a2a11c51d5},  // 1e183
    {0x969eb7c47859e743, 0x9f644ae5a4b1b325},  // 1e184
    {0xbc4665b596706114, 0x873d5d9f0dde1fee},  // 1e185
    {0xeb57ff22fc0c7959, 0xa90cb506d155a7ea},  // 1e186
    {0x9316ff75dd87cbd8, 0x09a7f12442d588f2},  // 1e187
    {0xb7dcbf5354e9bece, 0x0c11ed6d538aeb2f},  // 1e188
    {0xe5d3ef282a242e81, 0x8f1668c8a86da5fa},  // 1e189
    {0x8fa475791a569d10, 0xf96e017d694487bc},  // 1e190
    {0xb38d92d760ec4455, 0x37c981dcc395a9ac},  // 1e191
    {0xe070f78d3927556a, 0x85bbe253f47b1417},  // 1e192
    {0x8c469ab843b89562, 0x93956d7478ccec8e},  // 1e193
    {0xaf58416654a6babb, 0x387ac8d1970027b2},  // 1e194
    {0xdb2e51bfe9d0696a, 0x06997b05fcc0319e},  // 1e195
    {0x88fcf317f22241e2, 0x441fece3bdf81f03},  // 1e196
    {0xab3c2fddeeaad25a, 0xd527e81cad7626c3},  // 1e197
    {0xd60b3bd56a5586f1, 0x8a71e223d8d3b074},  // 1e198
    {0x85c7056562757456, 0xf6872d5667844e49},  // 1e199
    {0xa738c6bebb12d16c, 0xb428f8ac016561db},  // 1e200
    {0xd106f86e69d785c7, 0xe13336d701beba52},  // 1e201
    {0x82a45b450226b39c, 0xecc0024661173473},  // 1e202
    {0xa34d721642b06084, 0x27f002d7f95d0190},  // 1e203
    {0xcc20ce9bd35c78a5, 0x31ec038df7b441f4},  // 1e204
    {0xff290242c83396ce, 0x7e67047175a15271},  // 1e205
    {0x9f79a169bd203e41, 0x0f0062c6e984d386},  // 1e206
    {0xc75809c42c684dd1, 0x52c07b78a3e60868},  // 1e207
    {0xf92e0c3537826145, 0xa7709a56ccdf8a82},  // 1e208
    {0x9bbcc7a142b17ccb, 0x88a66076400bb691},  // 1e209
    {0xc2abf989935ddbfe, 0x6acff893d00ea435},  // 1e210
    {0xf356f7ebf83552fe, 0x0583f6b8c4124d43},  // 1e211
    {0x98165af37b2153de, 0xc3727a337a8b704a},  // 1e212
    {0xbe1bf1b059e9a8d6, 0x744f18c0592e4c5c},  // 1e213
    {0xeda2ee1c7064130c, 0x1162def06f79df73},  // 1e214
    {0x9485d4d1c63e8be7, 0x8addcb5645ac2ba8},  // 1e215
    {0xb9a74a0637ce2ee1, 0x6d953e2bd7173692},  // 1e216
    {0xe8111c87c5c1ba99, 0xc8fa8db6ccdd0437},  // 1e217
    {0x910ab1d4db9914a0, 0x1d9c9892400a22a2},  // 1e218
    {0xb54d5e4a127f59c8, 0x2503beb6d00cab4b},  // 1e219
    {0xe2a0b5dc971f303a, 0x2e44ae64840fd61d},  // 1e220
    {0x8da471a9de737e24, 0x5ceaecfed289e5d2},  // 1e221
    {0xb10d8e1456105dad, 0x7425a83e872c5f47},  // 1e222
    {0xdd50f1996b947518, 0xd12f124e28f77719},  // 1e223
    {0x8a5296ffe33cc92f, 0x82bd6b70d99aaa6f},  // 1e224
    {0xace73cbfdc0bfb7b, 0x636cc64d1001550b},  // 1e225
    {0xd8210befd30efa5a, 0x3c47f7e05401aa4e},  // 1e226
    {0x8714a775e3e95c78, 0x65acfaec34810a71},  // 1e227
    {0xa8d9d1535ce3b396, 0x7f1839a741a14d0d},  // 1e228
    {0xd31045a8341ca07c, 0x1ede48111209a050},  // 1e229
    {0x83ea2b892091e44d, 0x934aed0aab460432},  // 1e230
    {0xa4e4b66b68b65d60, 0xf81da84d5617853f},  // 1e231
    {0xce1de40642e3f4b9, 0x36251260ab9d668e},  // 1e232
    {0x80d2ae83e9ce78f3, 0xc1d72b7c6b426019},  // 1e233
    {0xa1075a24e4421730, 0xb24cf65b8612f81f},  // 1e234
    {0xc94930ae1d529cfc, 0xdee033f26797b627},  // 1e235
    {0xfb9b7cd9a4a7443c, 0x169840ef017da3b1},  // 1e236
    {0x9d412e0806e88aa5, 0x8e1f289560ee864e},  // 1e237
    {0xc491798a08a2ad4e, 0xf1a6f2bab92a27e2},  // 1e238
    {0xf5b5d7ec8acb58a2, 0xae10af696774b1db},  // 1e239
    {0x9991a6f3d6bf1765, 0xacca6da1e0a8ef29},  // 1e240
    {0xbff610b0cc6edd3f, 0x17fd090a58d32af3},  // 1e241
    {0xeff394dcff8a948e, 0xddfc4b4cef07f5b0},  // 1e242
    {0x95f83d0a1fb69cd9, 0x4abdaf101564f98e},  // 1e243
    {0xbb764c4ca7a4440f, 0x9d6d1ad41abe37f1},  // 1e244
    {0xea53df5fd18d5513, 0x84c86189216dc5ed},  // 1e245
    {0x92746b9be2f8552c, 0x32fd3cf5b4e49bb4},  // 1e246
    {0xb7118682dbb66a77, 0x3fbc8c33221dc2a1},  // 1e247
    {0xe4d5e82392a40515, 0x0fabaf3feaa5334a},  // 1e248
    {0x8f05b1163ba6832d, 0x29cb4d87f2a7400e},  // 1e249
    {0xb2c71d5bca9023f8, 0x743e20e9ef511012},  // 1e250
    {0xdf78e4b2bd342cf6, 0x914da9246b255416},  // 1e251
    {0x8bab8eefb6409c1a, 0x1ad089b6c2f7548e},  // 1e252
    {0xae9672aba3d0c320, 0xa184ac2473b529b1},  // 1e253
    {0xda3c0f568cc4f3e8, 0xc9e5d72d90a2741e},  // 1e254
    {0x8865899617fb1871, 0x7e2fa67c7a658892},  // 1e255
    {0xaa7eebfb9df9de8d, 0xddbb901b98feeab7},  // 1e256
    {0xd51ea6fa85785631, 0x552a74227f3ea565},  // 1e257
    {0x8533285c936b35de, 0xd53a88958f87275f},  // 1e258
    {0xa67ff273b8460356, 0x8a892abaf368f137},  // 1e259
    {0xd01fef10a657842c, 0x2d2b7569b0432d85},  // 1e260
    {0x8213f56a67f6b29b, 0x9c3b29620e29fc73},  // 1e261
    {0xa298f2c501f45f42, 0x8349f3ba91b47b8f},  // 1e262
    {0xcb3f2f7642717713, 0x241c70a936219a73},  // 1e263
    {0xfe0efb53d30dd4d7, 0xed238cd383aa0110},  // 1e264
    {0x9ec95d1463e8a506, 0xf4363804324a40aa},  // 1e265
    {0xc67bb4597ce2ce48, 0xb143c6053edcd0d5},  // 1e266
    {0xf81aa16fdc1b81da, 0xdd94b7868e94050a},  // 1e267
    {0x9b10a4e5e9913128, 0xca7cf2b4191c8326},  // 1e268
    {0xc1d4ce1f63f57d72, 0xfd1c2f611f63a3f0},  // 1e269
    {0xf24a01a73cf2dccf, 0xbc633b39673c8cec},  // 1e270
    {0x976e41088617ca01, 0xd5be0503e085d813},  // 1e271
    {0xbd49d14aa79dbc82, 0x4b2d8644d8a74e18},  // 1e272
    {0xec9c459d51852ba2, 0xddf8e7d60ed1219e},  // 1e273
    {0x93e1ab8252f33b45, 0xcabb90e5c942b503},  // 1e274
    {0xb8da1662e7b00a17, 0x3d6a751f3b936243},  // 1e275
    {0xe7109bfba19c0c9d, 0x0cc512670a783ad4},  // 1e276
    {0x906a617d450187e2, 0x27fb2b80668b24c5},  // 1e277
    {0xb484f9dc9641e9da, 0xb1f9f660802dedf6},  // 1e278
    {0xe1a63853bbd26451, 0x5e7873f8a0396973},  // 1e279
    {0x8d07e33455637eb2, 0xdb0b487b6423e1e8},  // 1e280
    {0xb049dc016abc5e5f, 0x91ce1a9a3d2cda62},  // 1e281
    {0xdc5c5301c56b75f7, 0x7641a140cc7810fb},  // 1e282
    {0x89b9b3e11b6329ba, 0xa9e904c87fcb0a9d},  // 1e283
    {0xac2820d9623bf429, 0x546345fa9fbdcd44},  // 1e284
    {0xd732290fbacaf133, 0xa97c177947ad4095},  // 1e285
    {0x867f59a9d4bed6c0, 0x49ed8eabcccc485d},  // 1e286
    {0xa81f301449ee8c70, 0x5c68f256bfff5a74},  // 1e287
    {0xd226fc195c6a2f8c, 0x73832eec6fff3111},  // 1e288
    {0x83585d8fd9c25db7, 0xc831fd53c5ff7eab},  // 1e289
    {0xa42e74f3d032f525, 0xba3e7ca8b77f5e55},  // 1e290
    {0xcd3a1230c43fb26f, 0x28ce1bd2e55f35eb},  // 1e291
    {0x80444b5e7aa7cf85, 0x7980d163cf5b81b3},  // 1e292
    {0xa0555e361951c366, 0xd7e105bcc332621f},  // 1e293
    {0xc86ab5c39fa63440, 0x8dd9472bf3fefaa7},  // 1e294
    {0xfa856334878fc150, 0xb14f98f6f0feb951},  // 1e295
    {0x9c935e00d4b9d8d2, 0x6ed1bf9a569f33d3},  // 1e296
    {0xc3b8358109e84f07, 0x0a862f80ec4700c8},  // 1e297
    {0xf4a642e14c6262c8, 0xcd27bb612758c0fa},  // 1e298
    {0x98e7e9cccfbd7dbd, 0x8038d51cb897789c},  // 1e299
    {0xbf21e44003acdd2c, 0xe0470a63e6bd56c3},  // 1e300
    {0xeeea5d5004981478, 0x1858ccfce06cac74},  // 1e301
    {0x95527a5202df0ccb, 0x0f37801e0c43ebc8},  // 1e302
    {0xbaa718e68396cffd, 0xd30560258f54e6ba},  // 1e303
    {0xe950df20247c83fd, 0x47c6b82ef32a2069},  // 1e304
    {0x91d28b7416cdd27e, 0x4cdc331d57fa5441},  // 1e305
    {0xb6472e511c81471d, 0xe0133fe4adf8e952},  // 1e306
    {0xe3d8f9e563a198e5, 0x58180fddd97723a6},  // 1e307
    {0x8e679c2f5e44ff8f, 0x570f09eaa7ea7648},  // 1e308
    {0xb201833b35d63f73, 0x2cd2cc6551e513da},  // 1e309
    {0xde81e40a034bcf4f, 0xf8077f7ea65e58d1},  // 1e310
    {0x8b112e86420f6191, 0xfb04afaf27faf782},  // 1e311
    {0xadd57a27d29339f6, 0x79c5db9af1f9b563},  // 1e312
    {0xd94ad8b1c7380874, 0x18375281ae7822bc},  // 1e313
    {0x87cec76f1c830548, 0x8f2293910d0b15b5},  // 1e314
    {0xa9c2794ae3a3c69a, 0xb2eb3875504ddb22},  // 1e315
    {0xd433179d9c8cb841, 0x5fa60692a46151eb},  // 1e316
    {0x849feec281d7f328, 0xdbc7c41ba6bcd333},  // 1e317
    {0xa5c7ea73224deff3, 0x12b9b522906c0800},  // 1e318
    {0xcf39e50feae16bef, 0xd768226b34870a00},  // 1e319
    {0x81842f29f2cce375, 0xe6a1158300d46640},  // 1e320
    {0xa1e53af46f801c53, 0x60495ae3c1097fd0},  // 1e321
    {0xca5e89b18b602368, 0x385bb19cb14bdfc4},  // 1e322
    {0xfcf62c1dee382c42, 0x46729e03dd9ed7b5},  // 1e323
    {0x9e19db92b4e31ba9, 0x6c07a2c26a8346d1},  // 1e324
    {0xc5a05277621be293, 0xc7098b7305241885},  // 1e325
    {0xf70867153aa2db38, 0xb8cbee4fc66d1ea7},  // 1e326
    {0x9a65406d44a5c903, 0x737f74f1dc043328},  // 1e327
    {0xc0fe908895cf3b44, 0x505f522e53053ff2},  // 1e328
    {0xf13e34aabb430a15, 0x647726b9e7c68fef},  // 1e329
    {0x96c6e0eab509e64d, 0x5eca783430dc19f5},  // 1e330
    {0xbc789925624c5fe0, 0xb67d16413d132072},  // 1e331
    {0xeb96bf6ebadf77d8, 0xe41c5bd18c57e88f},  // 1e332
    {0x933e37a534cbaae7, 0x8e91b962f7b6f159},  // 1e333
    {0xb80dc58e81fe95a1, 0x723627bbb5a4adb0},  // 1e334
    {0xe61136f2227e3b09, 0xcec3b1aaa30dd91c},  // 1e335
    {0x8fcac257558ee4e6, 0x213a4f0aa5e8a7b1},  // 1e336
    {0xb3bd72ed2af29e1f, 0xa988e2cd4f62d19d},  // 1e337
    {0xe0accfa875af45a7, 0x93eb1b80a33b8605},  // 1e338
    {0x8c6c01c9498d8b88, 0xbc72f130660533c3},  // 1e339
    {0xaf87023b9bf0ee6a, 0xeb8fad7c7f8680b4},  // 1e340
    {0xdb68c2ca82ed2a05, 0xa67398db9f6820e1},  // 1e341
    {0x892179be91d43a43, 0x88083f8943a1148c},  // 1e342
};

constexpr int binary_exponent_min = -1074, binary_exponent_max = 1023;

// floor(log10 2^e2) is (e2 * 78913) >> 18 here; a value of that binary
// exponent has one more decimal digit before the point when its
// significand is at or above this.
inline constexpr uint64_t next_power_of_ten[] = {
    0xffffffffffffffff,  // 2^-1074
    0x818995ce7aa0e1b3,  // 2^-1073
    0xffffffffffffffff,  // 2^-1072
    0xffffffffffffffff,  // 2^-1071
    0xa1ebfb4219491a20,  // 2^-1070
    0xffffffffffffffff,  // 2^-1069
    0xffffffffffffffff,  // 2^-1068
    0xca66fa129f9b60a7,  // 2^-1067
    0xffffffffffffffff,  // 2^-1066
    0xffffffffffffffff,  // 2^-1065
    0xfd00b897478238d1,  // 2^-1064
    0xffffffffffffffff,  // 2^-1063
    0xffffffffffffffff,  // 2^-1062
    0xffffffffffffffff,  // 2^-1061
    0x9e20735e8cb16383,  // 2^-1060
    0xffffffffffffffff,  // 2^-1059
    0xffffffffffffffff,  // 2^-1058
    0xc5a890362fddbc63,  // 2^-1057
    0xffffffffffffffff,  // 2^-1056
    0xffffffffffffffff,  // 2^-1055
    0xf712b443bbd52b7c,  // 2^-1054
    0xffffffffffffffff,  // 2^-1053
    0xffffffffffffffff,  // 2^-1052
    0xffffffffffffffff,  // 2^-1051
    0x9a6bb0aa55653b2e,  // 2^-1050
    0xffffffffffffffff,  // 2^-1049
    0xffffffffffffffff,  // 2^-1048
    0xc1069cd4eabe89f9,  // 2^-1047
    0xffffffffffffffff,  // 2^-1046
    0xffffffffffffffff,  // 2^-1045
    0xf148440a256e2c77,  // 2^-1044
    0xffffffffffffffff,  // 2^-1043
    0xffffffffffffffff,  // 2^-1042
    0xffffffffffffffff,  // 2^-1041
    0x96cd2a865764dbcb,  // 2^-1040
    0xffffffffffffffff,  // 2^-1039
    0xffffffffffffffff,  // 2^-1038
    0xbc807527ed3e12bd,  // 2^-1037
    0xffffffffffffffff,  // 2^-1036
    0xffffffffffffffff,  // 2^-1035
    0xeba09271e88d976c,  // 2^-1034
    0xffffffffffffffff,  // 2^-1033
    0xffffffffffffffff,  // 2^-1032
    0xffffffffffffffff,  // 2^-1031
    0x93445b8731587ea4,  // 2^-1030
    0xffffffffffffffff,  // 2^-1029
    0xffffffffffffffff,  // 2^-1028
    0xb8157268fdae9e4d,  // 2^-1027
    0xffffffffffffffff,  // 2^-1026
    0xffffffffffffffff,  // 2^-1025
    0xe61acf033d1a45e0,  // 2^-1024
    0xffffffffffffffff,  // 2^-1023
    0xffffffffffffffff,  // 2^-1022
    0xffffffffffffffff,  // 2^-1021
    0x8fd0c16206306bac,  // 2^-1020
    0xffffffffffffffff,  // 2^-1019
    0xffffffffffffffff,  // 2^-1018
    0xb3c4f1ba87bc8697,  // 2^-1017
    0xffffffffffffffff,  // 2^-1016
    0xffffffffffffffff,  // 2^-1015
    0xe0b62e2929aba83d,  // 2^-1014
    0xffffffffffffffff,  // 2^-1013
    0xffffffffffffffff,  // 2^-1012
    0xffffffffffffffff,  // 2^-1011
    0x8c71dcd9ba0b4926,  // 2^-1010
    0xffffffffffffffff,  // 2^-1009
    0xffffffffffffffff,  // 2^-1008
    0xaf8e5410288e1b70,  // 2^-1007
    0xffffffffffffffff,  // 2^-1006
    0xffffffffffffffff,  // 2^-1005
    0xdb71e91432b1a24b,  // 2^-1004
    0xffffffffffffffff,  // 2^-1003
    0xffffffffffffffff,  // 2^-1002
    0xffffffffffffffff,  // 2^-1001
    0x892731ac9faf056f,  // 2^-1000
    0xffffffffffffffff,  // 2^-999
    0xffffffffffffffff,  // 2^-998
    0xab70fe17c79ac6cb,  // 2^-997
    0xffffffffffffffff,  // 2^-996
    0xffffffffffffffff,  // 2^-995
    0xd64d3d9db981787e,  // 2^-994
    0xffffffffffffffff,  // 2^-993
    0xffffffffffffffff,  // 2^-992
    0xffffffffffffffff,  // 2^-991
    0x85f0468293f0eb4f,  // 2^-990
    0xffffffffffffffff,  // 2^-989
    0xffffffffffffffff,  // 2^-988
    0xa76c582338ed2622,  // 2^-987
    0xffffffffffffffff,  // 2^-986
    0xffffffffffffffff,  // 2^-985
    0xd1476e2c07286fab,  // 2^-984
    0xffffffffffffffff,  // 2^-983
    0xffffffffffffffff,  // 2^-982
    0xffffffffffffffff,  // 2^-981
    0x82cca4db847945cb,  // 2^-980
    0xffffffffffffffff,  // 2^-979
    0xffffffffffffffff,  // 2^-978
    0xa37fce126597973d,  // 2^-977
    0xffffffffffffffff,  // 2^-976
    0xffffffffffffffff,  // 2^-975
    0xcc5fc196fefd7d0d,  // 2^-974
    0xffffffffffffffff,  // 2^-973
    0xffffffffffffffff,  // 2^-972
    0xff77b1fcbebcdc50,  // 2^-971
    0xffffffffffffffff,  // 2^-970
    0xffffffffffffffff,  // 2^-969
    0xffffffffffffffff,  // 2^-968
    0x9faacf3df73609b2,  // 2^-967
    0xffffffffffffffff,  // 2^-966
    0xffffffffffffffff,  // 2^-965
    0xc795830d75038c1e,  // 2^-964
    0xffffffffffffffff,  // 2^-963
    0xffffffffffffffff,  // 2^-962
    0xf97ae3d0d2446f26,  // 2^-961
    0xffffffffffffffff,  // 2^-960
    0xffffffffffffffff,  // 2^-959
    0xffffffffffffffff,  // 2^-958
    0x9becce62836ac578,  // 2^-957
    0xffffffffffffffff,  // 2^-956
    0xffffffffffffffff,  // 2^-955
    0xc2e801fb244576d6,  // 2^-954
    0xffffffffffffffff,  // 2^-953
    0xffffffffffffffff,  // 2^-952
    0xf3a20279ed56d48b,  // 2^-951
    0xffffffffffffffff,  // 2^-950
    0xffffffffffffffff,  // 2^-949
    0xffffffffffffffff,  // 2^-948
    0x9845418c345644d7,  // 2^-947
    0xffffffffffffffff,  // 2^-946
    0xffffffffffffffff,  // 2^-945
    0xbe5691ef416bd60d,  // 2^-944
    0xffffffffffffffff,  // 2^-943
    0xffffffffffffffff,  // 2^-942
    0xedec366b11c6cb90,  // 2^-941
    0xffffffffffffffff,  // 2^-940
    0xffffffffffffffff,  // 2^-939
    0xffffffffffffffff,  // 2^-938
    0x94b3a202eb1c3f3a,  // 2^-937
    0xffffffffffffffff,  // 2^-936
    0xffffffffffffffff,  // 2^-935
    0xb9e08a83a5e34f08,  // 2^-934
    0xffffffffffffffff,  // 2^-933
    0xffffffffffffffff,  // 2^-932
    0xe858ad248f5c22ca,  // 2^-931
    0xffffffffffffffff,  // 2^-930
    0xffffffffffffffff,  // 2^-929
    0xffffffffffffffff,  // 2^-928
    0x91376c36d99995bf,  // 2^-927
    0xffffffffffffffff,  // 2^-926
    0xffffffffffffffff,  // 2^-925
    0xb58547448ffffb2e,  // 2^-924
    0xffffffffffffffff,  // 2^-923
    0xffffffffffffffff,  // 2^-922
    0xe2e69915b3fff9fa,  // 2^-921
    0xffffffffffffffff,  // 2^-920
    0xffffffffffffffff,  // 2^-919
    0xffffffffffffffff,  // 2^-918
    0x8dd01fad907ffc3c,  // 2^-917
    0xffffffffffffffff,  // 2^-916
    0xffffffffffffffff,  // 2^-915
    0xb1442798f49ffb4b,  // 2^-914
    0xffffffffffffffff,  // 2^-913
    0xffffffffffffffff,  // 2^-912
    0xdd95317f31c7fa1e,  // 2^-911
    0xffffffffffffffff,  // 2^-910
    0xffffffffffffffff,  // 2^-909
    0xffffffffffffffff,  // 2^-908
    0x8a7d3eef7f1cfc53,  // 2^-907
    0xffffffffffffffff,  // 2^-906
    0xffffffffffffffff,  // 2^-905
    0xad1c8eab5ee43b67,  // 2^-904
    0xffffffffffffffff,  // 2^-903
    0xffffffffffffffff,  // 2^-902
    0xd863b256369d4a41,  // 2^-901
    0xffffffffffffffff,  // 2^-900
    0xffffffffffffffff,  // 2^-899
    0xffffffffffffffff,  // 2^-898
    0x873e4f75e2224e69,  // 2^-897
    0xffffffffffffffff,  // 2^-896
    0xffffffffffffffff,  // 2^-895
    0xa90de3535aaae203,  // 2^-894
    0xffffffffffffffff,  // 2^-893
    0xffffffffffffffff,  // 2^-892
    0xd3515c2831559a84,  // 2^-891
    0xffffffffffffffff,  // 2^-890
    0xffffffffffffffff,  // 2^-889
    0xffffffffffffffff,  // 2^-888
    0x8412d9991ed58092,  // 2^-887
    0xffffffffffffffff,  // 2^-886
    0xffffffffffffffff,  // 2^-885
    0xa5178fff668ae0b7,  // 2^-884
    0xffffffffffffffff,  // 2^-883
    0xffffffffffffffff,  // 2^-882
    0xce5d73ff402d98e4,  // 2^-881
    0xffffffffffffffff,  // 2^-880
    0xffffffffffffffff,  // 2^-879
    0xffffffffffffffff,  // 2^-878
    0x80fa687f881c7f8f,  // 2^-877
    0xffffffffffffffff,  // 2^-876
    0xffffffffffffffff,  // 2^-875
    0xa139029f6a239f73,  // 2^-874
    0xffffffffffffffff,  // 2^-873
    0xffffffffffffffff,  // 2^-872
    0xc987434744ac874f,  // 2^-871
    0xffffffffffffffff,  // 2^-870
    0xffffffffffffffff,  // 2^-869
    0xfbe9141915d7a923,  // 2^-868
    0xffffffffffffffff,  // 2^-867
    0xffffffffffffffff,  // 2^-866
    0xffffffffffffffff,  // 2^-865
    0x9d71ac8fada6c9b6,  // 2^-864
    0xffffffffffffffff,  // 2^-863
    0xffffffffffffffff,  // 2^-862
    0xc4ce17b399107c23,  // 2^-861
    0xffffffffffffffff,  // 2^-860
    0xffffffffffffffff,  // 2^-859
    0xf6019da07f549b2c,  // 2^-858
    0xffffffffffffffff,  // 2^-857
    0xffffffffffffffff,  // 2^-856
    0xffffffffffffffff,  // 2^-855
    0x99c102844f94e0fc,  // 2^-854
    0xffffffffffffffff,  // 2^-853
    0xffffffffffffffff,  // 2^-852
    0xc0314325637a193a,  // 2^-851
    0xffffffffffffffff,  // 2^-850
    0xffffffffffffffff,  // 2^-849
    0xf03d93eebc589f89,  // 2^-848
    0xffffffffffffffff,  // 2^-847
    0xffffffffffffffff,  // 2^-846
    0xffffffffffffffff,  // 2^-845
    0x96267c7535b763b6,  // 2^-844
    0xffffffffffffffff,  // 2^-843
    0xffffffffffffffff,  // 2^-842
    0xbbb01b9283253ca3,  // 2^-841
    0xffffffffffffffff,  // 2^-840
    0xffffffffffffffff,  // 2^-839
    0xea9c227723ee8bcc,  // 2^-838
    0xffffffffffffffff,  // 2^-837
    0xffffffffffffffff,  // 2^-836
    0xffffffffffffffff,  // 2^-835
    0x92a1958a76751760,  // 2^-834
    0xffffffffffffffff,  // 2^-833
    0xffffffffffffffff,  // 2^-832
    0xb749faed14125d37,  // 2^-831
    0xffffffffffffffff,  // 2^-830
    0xffffffffffffffff,  // 2^-829
    0xe51c79a85916f485,  // 2^-828
    0xffffffffffffffff,  // 2^-827
    0xffffffffffffffff,  // 2^-826
    0xffffffffffffffff,  // 2^-825
    0x8f31cc0937ae58d3,  // 2^-824
    0xffffffffffffffff,  // 2^-823
    0xffffffffffffffff,  // 2^-822
    0xb2fe3f0b8599ef08,  // 2^-821
    0xffffffffffffffff,  // 2^-820
    0xffffffffffffffff,  // 2^-819
    0xdfbdcece67006aca,  // 2^-818
    0xffffffffffffffff,  // 2^-817
    0xffffffffffffffff,  // 2^-816
    0xffffffffffffffff,  // 2^-815
    0x8bd6a141006042be,  // 2^-814
    0xffffffffffffffff,  // 2^-813
    0xffffffffffffffff,  // 2^-812
    0xaecc49914078536e,  // 2^-811
    0xffffffffffffffff,  // 2^-810
    0xffffffffffffffff,  // 2^-809
    0xda7f5bf590966849,  // 2^-808
    0xffffffffffffffff,  // 2^-807
    0xffffffffffffffff,  // 2^-806
    0xffffffffffffffff,  // 2^-805
    0x888f99797a5e012e,  // 2^-804
    0xffffffffffffffff,  // 2^-803
    0xffffffffffffffff,  // 2^-802
    0xaab37fd7d8f58179,  // 2^-801
    0xffffffffffffffff,  // 2^-800
    0xffffffffffffffff,  // 2^-799
    0xd5605fcdcf32e1d7,  // 2^-798
    0xffffffffffffffff,  // 2^-797
    0xffffffffffffffff,  // 2^-796
    0xffffffffffffffff,  // 2^-795
    0x855c3be0a17fcd27,  // 2^-794
    0xffffffffffffffff,  // 2^-793
    0xffffffffffffffff,  // 2^-792
    0xa6b34ad8c9dfc070,  // 2^-791
    0xffffffffffffffff,  // 2^-790
    0xffffffffffffffff,  // 2^-789
    0xd0601d8efc57b08c,  // 2^-788
    0xffffffffffffffff,  // 2^-787
    0xffffffffffffffff,  // 2^-786
    0xffffffffffffffff,  // 2^-785
    0x823c12795db6ce58,  // 2^-784
    0xffffffffffffffff,  // 2^-783
    0xffffffffffffffff,  // 2^-782
    0xa2cb1717b52481ee,  // 2^-781
    0xffffffffffffffff,  // 2^-780
    0xffffffffffffffff,  // 2^-779
    0xcb7ddcdda26da269,  // 2^-778
    0xffffffffffffffff,  // 2^-777
    0xffffffffffffffff,  // 2^-776
    0xfe5d54150b090b03,  // 2^-775
    0xffffffffffffffff,  // 2^-774
    0xffffffffffffffff,  // 2^-773
    0xffffffffffffffff,  // 2^-772
    0x9efa548d26e5a6e2,  // 2^-771
    0xffffffffffffffff,  // 2^-770
    0xffffffffffffffff,  // 2^-769
    0xc6b8e9b0709f109b,  // 2^-768
    0xffffffffffffffff,  // 2^-767
    0xffffffffffffffff,  // 2^-766
    0xf867241c8cc6d4c1,  // 2^-765
    0xffffffffffffffff,  // 2^-764
    0xffffffffffffffff,  // 2^-763
    0xffffffffffffffff,  // 2^-762
    0x9b407691d7fc44f9,  // 2^-761
    0xffffffffffffffff,  // 2^-760
    0xffffffffffffffff,  // 2^-759
    0xc21094364dfb5637,  // 2^-758
    0xffffffffffffffff,  // 2^-757
    0xffffffffffffffff,  // 2^-756
    0xf294b943e17a2bc5,  // 2^-755
    0xffffffffffffffff,  // 2^-754
    0xffffffffffffffff,  // 2^-753
    0xffffffffffffffff,  // 2^-752
    0x979cf3ca6cec5b5b,  // 2^-751
    0xffffffffffffffff,  // 2^-750
    0xffffffffffffffff,  // 2^-749
    0xbd8430bd08277232,  // 2^-748
    0xffffffffffffffff,  // 2^-747
    0xffffffffffffffff,  // 2^-746
    0xece53cec4a314ebe,  // 2^-745
    0xffffffffffffffff,  // 2^-744
    0xffffffffffffffff,  // 2^-743
    0xffffffffffffffff,  // 2^-742
    0x940f4613ae5ed137,  // 2^-741
    0xffffffffffffffff,  // 2^-740
    0xffffffffffffffff,  // 2^-739
    0xb913179899f68585,  // 2^-738
    0xffffffffffffffff,  // 2^-737
    0xffffffffffffffff,  // 2^-736
    0xe757dd7ec07426e6,  // 2^-735
    0xffffffffffffffff,  // 2^-734
    0xffffffffffffffff,  // 2^-733
    0xffffffffffffffff,  // 2^-732
    0x9096ea6f38489850,  // 2^-731
    0xffffffffffffffff,  // 2^-730
    0xffffffffffffffff,  // 2^-729
    0xb4bca50b065abe64,  // 2^-728
    0xffffffffffffffff,  // 2^-727
    0xffffffffffffffff,  // 2^-726
    0xe1ebce4dc7f16dfc,  // 2^-725
    0xffffffffffffffff,  // 2^-724
    0xffffffffffffffff,  // 2^-723
    0xffffffffffffffff,  // 2^-722
    0x8d3360f09cf6e4be,  // 2^-721
    0xffffffffffffffff,  // 2^-720
    0xffffffffffffffff,  // 2^-719
    0xb080392cc4349ded,  // 2^-718
    0xffffffffffffffff,  // 2^-717
    0xffffffffffffffff,  // 2^-716
    0xdca04777f541c568,  // 2^-715
    0xffffffffffffffff,  // 2^-714
    0xffffffffffffffff,  // 2^-713
    0xffffffffffffffff,  // 2^-712
    0x89e42caaf9491b61,  // 2^-711
    0xffffffffffffffff,  // 2^-710
    0xffffffffffffffff,  // 2^-709
    0xac5d37d5b79b623a,  // 2^-708
    0xffffffffffffffff,  // 2^-707
    0xffffffffffffffff,  // 2^-706
    0xd77485cb25823ac8,  // 2^-705
    0xffffffffffffffff,  // 2^-704
    0xffffffffffffffff,  // 2^-703
    0xffffffffffffffff,  // 2^-702
    0x86a8d39ef77164bd,  // 2^-701
    0xffffffffffffffff,  // 2^-700
    0xffffffffffffffff,  // 2^-699
    0xa8530886b54dbdec,  // 2^-698
    0xffffffffffffffff,  // 2^-697
    0xffffffffffffffff,  // 2^-696
    0xd267caa862a12d67,  // 2^-695
    0xffffffffffffffff,  // 2^-694
    0xffffffffffffffff,  // 2^-693
    0xffffffffffffffff,  // 2^-692
    0x8380dea93da4bc61,  // 2^-691
    0xffffffffffffffff,  // 2^-690
    0xffffffffffffffff,  // 2^-689
    0xa46116538d0deb79,  // 2^-688
    0xffffffffffffffff,  // 2^-687
    0xffffffffffffffff,  // 2^-686
    0xcd795be870516657,  // 2^-685
    0xffffffffffffffff,  // 2^-684
    0xffffffffffffffff,  // 2^-683
    0xffffffffffffffff,  // 2^-682
    0x806bd9714632dff7,  // 2^-681
    0xffffffffffffffff,  // 2^-680
    0xffffffffffffffff,  // 2^-679
    0xa086cfcd97bf97f4,  // 2^-678
    0xffffffffffffffff,  // 2^-677
    0xffffffffffffffff,  // 2^-676
    0xc8a883c0fdaf7df1,  // 2^-675
    0xffffffffffffffff,  // 2^-674
    0xffffffffffffffff,  // 2^-673
    0xfad2a4b13d1b5d6d,  // 2^-672
    0xffffffffffffffff,  // 2^-671
    0xffffffffffffffff,  // 2^-670
    0xffffffffffffffff,  // 2^-669
    0x9cc3a6eec6311a64,  // 2^-668
    0xffffffffffffffff,  // 2^-667
    0xffffffffffffffff,  // 2^-666
    0xc3f490aa77bd60fd,  // 2^-665
    0xffffffffffffffff,  // 2^-664
    0xffffffffffffffff,  // 2^-663
    0xf4f1b4d515acb93c,  // 2^-662
    0xffffffffffffffff,  // 2^-661
    0xffffffffffffffff,  // 2^-660
    0xffffffffffffffff,  // 2^-659
    0x991711052d8bf3c6,  // 2^-658
    0xffffffffffffffff,  // 2^-657
    0xffffffffffffffff,  // 2^-656
    0xbf5cd54678eef0b7,  // 2^-655
    0xffffffffffffffff,  // 2^-654
    0xffffffffffffffff,  // 2^-653
    0xef340a98172aace5,  // 2^-652
    0xffffffffffffffff,  // 2^-651
    0xffffffffffffffff,  // 2^-650
    0xffffffffffffffff,  // 2^-649
    0x9580869f0e7aac0f,  // 2^-648
    0xffffffffffffffff,  // 2^-647
    0xffffffffffffffff,  // 2^-646
    0xbae0a846d2195713,  // 2^-645
    0xffffffffffffffff,  // 2^-644
    0xffffffffffffffff,  // 2^-643
    0xe998d258869facd8,  // 2^-642
    0xffffffffffffffff,  // 2^-641
    0xffffffffffffffff,  // 2^-640
    0xffffffffffffffff,  // 2^-639
    0x91ff83775423cc07,  // 2^-638
    0xffffffffffffffff,  // 2^-637
    0xffffffffffffffff,  // 2^-636
    0xb67f6455292cbf09,  // 2^-635
    0xffffffffffffffff,  // 2^-634
    0xffffffffffffffff,  // 2^-633
    0xe41f3d6a7377eecb,  // 2^-632
    0xffffffffffffffff,  // 2^-631
    0xffffffffffffffff,  // 2^-630
    0xffffffffffffffff,  // 2^-629
    0x8e938662882af53f,  // 2^-628
    0xffffffffffffffff,  // 2^-627
    0xffffffffffffffff,  // 2^-626
    0xb23867fb2a35b28e,  // 2^-625
    0xffffffffffffffff,  // 2^-624
    0xffffffffffffffff,  // 2^-623
    0xdec681f9f4c31f32,  // 2^-622
    0xffffffffffffffff,  // 2^-621
    0xffffffffffffffff,  // 2^-620
    0xffffffffffffffff,  // 2^-619
    0x8b3c113c38f9f37f,  // 2^-618
    0xffffffffffffffff,  // 2^-617
    0xffffffffffffffff,  // 2^-616
    0xae0b158b4738705f,  // 2^-615
    0xffffffffffffffff,  // 2^-614
    0xffffffffffffffff,  // 2^-613
    0xd98ddaee19068c77,  // 2^-612
    0xffffffffffffffff,  // 2^-611
    0xffffffffffffffff,  // 2^-610
    0xffffffffffffffff,  // 2^-609
    0x87f8a8d4cfa417ca,  // 2^-608
    0xffffffffffffffff,  // 2^-607
    0xffffffffffffffff,  // 2^-606
    0xa9f6d30a038d1dbd,  // 2^-605
    0xffffffffffffffff,  // 2^-604
    0xffffffffffffffff,  // 2^-603
    0xd47487cc8470652c,  // 2^-602
    0xffffffffffffffff,  // 2^-601
    0xffffffffffffffff,  // 2^-600
    0xffffffffffffffff,  // 2^-599
    0x84c8d4dfd2c63f3c,  // 2^-598
    0xffffffffffffffff,  // 2^-597
    0xffffffffffffffff,  // 2^-596
    0xa5fb0a17c777cf0a,  // 2^-595
    0xffffffffffffffff,  // 2^-594
    0xffffffffffffffff,  // 2^-593
    0xcf79cc9db955c2cd,  // 2^-592
    0xffffffffffffffff,  // 2^-591
    0xffffffffffffffff,  // 2^-590
    0xffffffffffffffff,  // 2^-589
    0x81ac1fe293d599c0,  // 2^-588
    0xffffffffffffffff,  // 2^-587
    0xffffffffffffffff,  // 2^-586
    0xa21727db38cb0030,  // 2^-585
    0xffffffffffffffff,  // 2^-584
    0xffffffffffffffff,  // 2^-583
    0xca9cf1d206fdc03c,  // 2^-582
    0xffffffffffffffff,  // 2^-581
    0xffffffffffffffff,  // 2^-580
    0xfd442e4688bd304b,  // 2^-579
    0xffffffffffffffff,  // 2^-578
    0xffffffffffffffff,  // 2^-577
    0xffffffffffffffff,  // 2^-576
    0x9e4a9cec15763e2f,  // 2^-575
    0xffffffffffffffff,  // 2^-574
    0xffffffffffffffff,  // 2^-573
    0xc5dd44271ad3cdbb,  // 2^-572
    0xffffffffffffffff,  // 2^-571
    0xffffffffffffffff,  // 2^-570
    0xf7549530e188c129,  // 2^-569
    0xffffffffffffffff,  // 2^-568
    0xffffffffffffffff,  // 2^-567
    0xffffffffffffffff,  // 2^-566
    0x9a94dd3e8cf578ba,  // 2^-565
    0xffffffffffffffff,  // 2^-564
    0xffffffffffffffff,  // 2^-563
    0xc13a148e3032d6e8,  // 2^-562
    0xffffffffffffffff,  // 2^-561
    0xffffffffffffffff,  // 2^-560
    0xf18899b1bc3f8ca2,  // 2^-559
    0xffffffffffffffff,  // 2^-558
    0xffffffffffffffff,  // 2^-557
    0xffffffffffffffff,  // 2^-556
    0x96f5600f15a7b7e6,  // 2^-555
    0xffffffffffffffff,  // 2^-554
    0xffffffffffffffff,  // 2^-553
    0xbcb2b812db11a5df,  // 2^-552
    0xffffffffffffffff,  // 2^-551
    0xffffffffffffffff,  // 2^-550
    0xebdf661791d60f57,  // 2^-549
    0xffffffffffffffff,  // 2^-548
    0xffffffffffffffff,  // 2^-547
    0xffffffffffffffff,  // 2^-546
    0x936b9fcebb25c996,  // 2^-545
    0xffffffffffffffff,  // 2^-544
    0xffffffffffffffff,  // 2^-543
    0xb84687c269ef3bfc,  // 2^-542
    0xffffffffffffffff,  // 2^-541
    0xffffffffffffffff,  // 2^-540
    0xe65829b3046b0afb,  // 2^-539
    0xffffffffffffffff,  // 2^-538
    0xffffffffffffffff,  // 2^-537
    0xffffffffffffffff,  // 2^-536
    0x8ff71a0fe2c2e6dd,  // 2^-535
    0xffffffffffffffff,  // 2^-534
    0xffffffffffffffff,  // 2^-533
    0xb3f4e093db73a094,  // 2^-532
    0xffffffffffffffff,  // 2^-531
    0xffffffffffffffff,  // 2^-530
    0xe0f218b8d25088b9,  // 2^-529
    0xffffffffffffffff,  // 2^-528
    0xffffffffffffffff,  // 2^-527
    0xffffffffffffffff,  // 2^-526
    0x8c974f7383725574,  // 2^-525
    0xffffffffffffffff,  // 2^-524
    0xffffffffffffffff,  // 2^-523
    0xafbd2350644eead0,  // 2^-522
    0xffffffffffffffff,  // 2^-521
    0xffffffffffffffff,  // 2^-520
    0xdbac6c247d62a584,  // 2^-519
    0xffffffffffffffff,  // 2^-518
    0xffffffffffffffff,  // 2^-517
    0xffffffffffffffff,  // 2^-516
    0x894bc396ce5da773,  // 2^-515
    0xffffffffffffffff,  // 2^-514
    0xffffffffffffffff,  // 2^-513
    0xab9eb47c81f51150,  // 2^-512
    0xffffffffffffffff,  // 2^-511
    0xffffffffffffffff,  // 2^-510
    0xd686619ba27255a3,  // 2^-509
    0xffffffffffffffff,  // 2^-508
    0xffffffffffffffff,  // 2^-507
    0xffffffffffffffff,  // 2^-506
    0x8613fd0145877586,  // 2^-505
    0xffffffffffffffff,  // 2^-504
    0xffffffffffffffff,  // 2^-503
    0xa798fc4196e952e8,  // 2^-502
    0xffffffffffffffff,  // 2^-501
    0xffffffffffffffff,  // 2^-500
    0xd17f3b51fca3a7a1,  // 2^-499
    0xffffffffffffffff,  // 2^-498
    0xffffffffffffffff,  // 2^-497
    0xffffffffffffffff,  // 2^-496
    0x82ef85133de648c5,  // 2^-495
    0xffffffffffffffff,  // 2^-494
    0xffffffffffffffff,  // 2^-493
    0xa3ab66580d5fdaf6,  // 2^-492
    0xffffffffffffffff,  // 2^-491
    0xffffffffffffffff,  // 2^-490
    0xcc963fee10b7d1b4,  // 2^-489
    0xffffffffffffffff,  // 2^-488
    0xffffffffffffffff,  // 2^-487
    0xffbbcfe994e5c620,  // 2^-486
    0xffffffffffffffff,  // 2^-485
    0xffffffffffffffff,  // 2^-484
    0xffffffffffffffff,  // 2^-483
    0x9fd561f1fd0f9bd4,  // 2^-482
    0xffffffffffffffff,  // 2^-481
    0xffffffffffffffff,  // 2^-480
    0xc7caba6e7c5382c9,  // 2^-479
    0xffffffffffffffff,  // 2^-478
    0xffffffffffffffff,  // 2^-477
    0xf9bd690a1b68637c,  // 2^-476
    0xffffffffffffffff,  // 2^-475
    0xffffffffffffffff,  // 2^-474
    0xffffffffffffffff,  // 2^-473
    0x9c1661a651213e2e,  // 2^-472
    0xffffffffffffffff,  // 2^-471
    0xffffffffffffffff,  // 2^-470
    0xc31bfa0fe5698db9,  // 2^-469
    0xffffffffffffffff,  // 2^-468
    0xffffffffffffffff,  // 2^-467
    0xf3e2f893dec3f127,  // 2^-466
    0xffffffffffffffff,  // 2^-465
    0xffffffffffffffff,  // 2^-464
    0xffffffffffffffff,  // 2^-463
    0x986ddb5c6b3a76b8,  // 2^-462
    0xffffffffffffffff,  // 2^-461
    0xffffffffffffffff,  // 2^-460
    0xbe89523386091466,  // 2^-459
    0xffffffffffffffff,  // 2^-458
    0xffffffffffffffff,  // 2^-457
    0xee2ba6c0678b5980,  // 2^-456
    0xffffffffffffffff,  // 2^-455
    0xffffffffffffffff,  // 2^-454
    0xffffffffffffffff,  // 2^-453
    0x94db483840b717f0,  // 2^-452
    0xffffffffffffffff,  // 2^-451
    0xffffffffffffffff,  // 2^-450
    0xba121a4650e4ddec,  // 2^-449
    0xffffffffffffffff,  // 2^-448
    0xffffffffffffffff,  // 2^-447
    0xe896a0d7e51e1567,  // 2^-446
    0xffffffffffffffff,  // 2^-445
    0xffffffffffffffff,  // 2^-444
    0xffffffffffffffff,  // 2^-443
    0x915e2486ef32cd61,  // 2^-442
    0xffffffffffffffff,  // 2^-441
    0xffffffffffffffff,  // 2^-440
    0xb5b5ada8aaff80b9,  // 2^-439
    0xffffffffffffffff,  // 2^-438
    0xffffffffffffffff,  // 2^-437
    0xe3231912d5bf60e7,  // 2^-436
    0xffffffffffffffff,  // 2^-435
    0xffffffffffffffff,  // 2^-434
    0xffffffffffffffff,  // 2^-433
    0x8df5efabc5979c90,  // 2^-432
    0xffffffffffffffff,  // 2^-431
    0xffffffffffffffff,  // 2^-430
    0xb1736b96b6fd83b4,  // 2^-429
    0xffffffffffffffff,  // 2^-428
    0xffffffffffffffff,  // 2^-427
    0xddd0467c64bce4a1,  // 2^-426
    0xffffffffffffffff,  // 2^-425
    0xffffffffffffffff,  // 2^-424
    0xffffffffffffffff,  // 2^-423
    0x8aa22c0dbef60ee5,  // 2^-422
    0xffffffffffffffff,  // 2^-421
    0xffffffffffffffff,  // 2^-420
    0xad4ab7112eb3929e,  // 2^-419
    0xffffffffffffffff,  // 2^-418
    0xffffffffffffffff,  // 2^-417
    0xd89d64d57a607745,  // 2^-416
    0xffffffffffffffff,  // 2^-415
    0xffffffffffffffff,  // 2^-414
    0xffffffffffffffff,  // 2^-413
    0x87625f056c7c4a8c,  // 2^-412
    0xffffffffffffffff,  // 2^-411
    0xffffffffffffffff,  // 2^-410
    0xa93af6c6c79b5d2e,  // 2^-409
    0xffffffffffffffff,  // 2^-408
    0xffffffffffffffff,  // 2^-407
    0xd389b4787982347a,  // 2^-406
    0xffffffffffffffff,  // 2^-405
    0xffffffffffffffff,  // 2^-404
    0xffffffffffffffff,  // 2^-403
    0x843610cb4bf160cc,  // 2^-402
    0xffffffffffffffff,  // 2^-401
    0xffffffffffffffff,  // 2^-400
    0xa54394fe1eedb8ff,  // 2^-399
    0xffffffffffffffff,  // 2^-398
    0xffffffffffffffff,  // 2^-397
    0xce947a3da6a9273f,  // 2^-396
    0xffffffffffffffff,  // 2^-395
    0xffffffffffffffff,  // 2^-394
    0xffffffffffffffff,  // 2^-393
    0x811ccc668829b888,  // 2^-392
    0xffffffffffffffff,  // 2^-391
    0xffffffffffffffff,  // 2^-390
    0xa163ff802a3426a9,  // 2^-389
    0xffffffffffffffff,  // 2^-388
    0xffffffffffffffff,  // 2^-387
    0xc9bcff6034c13053,  // 2^-386
    0xffffffffffffffff,  // 2^-385
    0xffffffffffffffff,  // 2^-384
    0xfc2c3f3841f17c68,  // 2^-383
    0xffffffffffffffff,  // 2^-382
    0xffffffffffffffff,  // 2^-381
    0xffffffffffffffff,  // 2^-380
    0x9d9ba7832936edc1,  // 2^-379
    0xffffffffffffffff,  // 2^-378
    0xffffffffffffffff,  // 2^-377
    0xc5029163f384a932,  // 2^-376
    0xffffffffffffffff,  // 2^-375
    0xffffffffffffffff,  // 2^-374
    0xf64335bcf065d37e,  // 2^-373
    0xffffffffffffffff,  // 2^-372
    0xffffffffffffffff,  // 2^-371
    0xffffffffffffffff,  // 2^-370
    0x99ea0196163fa42f,  // 2^-369
    0xffffffffffffffff,  // 2^-368
    0xffffffffffffffff,  // 2^-367
    0xc06481fb9bcf8d3a,  // 2^-366
    0xffffffffffffffff,  // 2^-365
    0xffffffffffffffff,  // 2^-364
    0xf07da27a82c37089,  // 2^-363
    0xffffffffffffffff,  // 2^-362
    0xffffffffffffffff,  // 2^-361
    0xffffffffffffffff,  // 2^-360
    0x964e858c91ba2656,  // 2^-359
    0xffffffffffffffff,  // 2^-358
    0xffffffffffffffff,  // 2^-357
    0xbbe226efb628afeb,  // 2^-356
    0xffffffffffffffff,  // 2^-355
    0xffffffffffffffff,  // 2^-354
    0xeadab0aba3b2dbe6,  // 2^-353
    0xffffffffffffffff,  // 2^-352
    0xffffffffffffffff,  // 2^-351
    0xffffffffffffffff,  // 2^-350
    0x92c8ae6b464fc970,  // 2^-349
    0xffffffffffffffff,  // 2^-348
    0xffffffffffffffff,  // 2^-347
    0xb77ada0617e3bbcc,  // 2^-346
    0xffffffffffffffff,  // 2^-345
    0xffffffffffffffff,  // 2^-344
    0xe55990879ddcaabe,  // 2^-343
    0xffffffffffffffff,  // 2^-342
    0xffffffffffffffff,  // 2^-341
    0xffffffffffffffff,  // 2^-340
    0x8f57fa54c2a9eab7,  // 2^-339
    0xffffffffffffffff,  // 2^-338
    0xffffffffffffffff,  // 2^-337
    0xb32df8e9f3546565,  // 2^-336
    0xffffffffffffffff,  // 2^-335
    0xffffffffffffffff,  // 2^-334
    0xdff9772470297ebe,  // 2^-333
    0xffffffffffffffff,  // 2^-332
    0xffffffffffffffff,  // 2^-331
    0xffffffffffffffff,  // 2^-330
    0x8bfbea76c619ef37,  // 2^-329
    0xffffffffffffffff,  // 2^-328
    0xffffffffffffffff,  // 2^-327
    0xaefae51477a06b04,  // 2^-326
    0xffffffffffffffff,  // 2^-325
    0xffffffffffffffff,  // 2^-324
    0xdab99e59958885c5,  // 2^-323
    0xffffffffffffffff,  // 2^-322
    0xffffffffffffffff,  // 2^-321
    0xffffffffffffffff,  // 2^-320
    0x88b402f7fd75539c,  // 2^-319
    0xffffffffffffffff,  // 2^-318
    0xffffffffffffffff,  // 2^-317
    0xaae103b5fcd2a882,  // 2^-316
    0xffffffffffffffff,  // 2^-315
    0xffffffffffffffff,  // 2^-314
    0xd59944a37c0752a3,  // 2^-313
    0xffffffffffffffff,  // 2^-312
    0xffffffffffffffff,  // 2^-311
    0xffffffffffffffff,  // 2^-310
    0x857fcae62d8493a6,  // 2^-309
    0xffffffffffffffff,  // 2^-308
    0xffffffffffffffff,  // 2^-307
    0xa6dfbd9fb8e5b88f,  // 2^-306
    0xffffffffffffffff,  // 2^-305
    0xffffffffffffffff,  // 2^-304
    0xd097ad07a71f26b3,  // 2^-303
    0xffffffffffffffff,  // 2^-302
    0xffffffffffffffff,  // 2^-301
    0xffffffffffffffff,  // 2^-300
    0x825ecc24c8737830,  // 2^-299
    0xffffffffffffffff,  // 2^-298
    0xffffffffffffffff,  // 2^-297
    0xa2f67f2dfa90563c,  // 2^-296
    0xffffffffffffffff,  // 2^-295
    0xffffffffffffffff,  // 2^-294
    0xcbb41ef979346bcb,  // 2^-293
    0xffffffffffffffff,  // 2^-292
    0xffffffffffffffff,  // 2^-291
    0xfea126b7d78186bd,  // 2^-290
    0xffffffffffffffff,  // 2^-289
    0xffffffffffffffff,  // 2^-288
    0xffffffffffffffff,  // 2^-287
    0x9f24b832e6b0f437,  // 2^-286
    0xffffffffffffffff,  // 2^-285
    0xffffffffffffffff,  // 2^-284
    0xc6ede63fa05d3144,  // 2^-283
    0xffffffffffffffff,  // 2^-282
    0xffffffffffffffff,  // 2^-281
    0xf8a95fcf88747d95,  // 2^-280
    0xffffffffffffffff,  // 2^-279
    0xffffffffffffffff,  // 2^-278
    0xffffffffffffffff,  // 2^-277
    0x9b69dbe1b548ce7d,  // 2^-276
    0xffffffffffffffff,  // 2^-275
    0xffffffffffffffff,  // 2^-274
    0xc24452da229b021c,  // 2^-273
    0xffffffffffffffff,  // 2^-272
    0xffffffffffffffff,  // 2^-271
    0xf2d56790ab41c2a3,  // 2^-270
    0xffffffffffffffff,  // 2^-269
    0xffffffffffffffff,  // 2^-268
    0xffffffffffffffff,  // 2^-267
    0x97c560ba6b0919a6,  // 2^-266
    0xffffffffffffffff,  // 2^-265
    0xffffffffffffffff,  // 2^-264
    0xbdb6b8e905cb6010,  // 2^-263
    0xffffffffffffffff,  // 2^-262
    0xffffffffffffffff,  // 2^-261
    0xed246723473e3814,  // 2^-260
    0xffffffffffffffff,  // 2^-259
    0xffffffffffffffff,  // 2^-258
    0xffffffffffffffff,  // 2^-257
    0x9436c0760c86e30c,  // 2^-256
    0xffffffffffffffff,  // 2^-255
    0xffffffffffffffff,  // 2^-254
    0xb94470938fa89bcf,  // 2^-253
    0xffffffffffffffff,  // 2^-252
    0xffffffffffffffff,  // 2^-251
    0xe7958cb87392c2c3,  // 2^-250
    0xffffffffffffffff,  // 2^-249
    0xffffffffffffffff,  // 2^-248
    0xffffffffffffffff,  // 2^-247
    0x90bd77f3483bb9ba,  // 2^-246
    0xffffffffffffffff,  // 2^-245
    0xffffffffffffffff,  // 2^-244
    0xb4ecd5f01a4aa829,  // 2^-243
    0xffffffffffffffff,  // 2^-242
    0xffffffffffffffff,  // 2^-241
    0xe2280b6c20dd5233,  // 2^-240
    0xffffffffffffffff,  // 2^-239
    0xffffffffffffffff,  // 2^-238
    0xffffffffffffffff,  // 2^-237
    0x8d590723948a5360,  // 2^-236
    0xffffffffffffffff,  // 2^-235
    0xffffffffffffffff,  // 2^-234
    0xb0af48ec79ace838,  // 2^-233
    0xffffffffffffffff,  // 2^-232
    0xffffffffffffffff,  // 2^-231
    0xdcdb1b2798182245,  // 2^-230
    0xffffffffffffffff,  // 2^-229
    0xffffffffffffffff,  // 2^-228
    0xffffffffffffffff,  // 2^-227
    0x8a08f0f8bf0f156c,  // 2^-226
    0xffffffffffffffff,  // 2^-225
    0xffffffffffffffff,  // 2^-224
    0xac8b2d36eed2dac6,  // 2^-223
    0xffffffffffffffff,  // 2^-222
    0xffffffffffffffff,  // 2^-221
    0xd7adf884aa879178,  // 2^-220
    0xffffffffffffffff,  // 2^-219
    0xffffffffffffffff,  // 2^-218
    0xffffffffffffffff,  // 2^-217
    0x86ccbb52ea94baeb,  // 2^-216
    0xffffffffffffffff,  // 2^-215
    0xffffffffffffffff,  // 2^-214
    0xa87fea27a539e9a6,  // 2^-213
    0xffffffffffffffff,  // 2^-212
    0xffffffffffffffff,  // 2^-211
    0xd29fe4b18e88640f,  // 2^-210
    0xffffffffffffffff,  // 2^-209
    0xffffffffffffffff,  // 2^-208
    0xffffffffffffffff,  // 2^-207
    0x83a3eeeef9153e8a,  // 2^-206
    0xffffffffffffffff,  // 2^-205
    0xffffffffffffffff,  // 2^-204
    0xa48ceaaab75a8e2c,  // 2^-203
    0xffffffffffffffff,  // 2^-202
    0xffffffffffffffff,  // 2^-201
    0xcdb02555653131b7,  // 2^-200
    0xffffffffffffffff,  // 2^-199
    0xffffffffffffffff,  // 2^-198
    0xffffffffffffffff,  // 2^-197
    0x808e17555f3ebf12,  // 2^-196
    0xffffffffffffffff,  // 2^-195
    0xffffffffffffffff,  // 2^-194
    0xa0b19d2ab70e6ed7,  // 2^-193
    0xffffffffffffffff,  // 2^-192
    0xffffffffffffffff,  // 2^-191
    0xc8de047564d20a8c,  // 2^-190
    0xffffffffffffffff,  // 2^-189
    0xffffffffffffffff,  // 2^-188
    0xfb158592be068d2f,  // 2^-187
    0xffffffffffffffff,  // 2^-186
    0xffffffffffffffff,  // 2^-185
    0xffffffffffffffff,  // 2^-184
    0x9ced737bb6c4183e,  // 2^-183
    0xffffffffffffffff,  // 2^-182
    0xffffffffffffffff,  // 2^-181
    0xc428d05aa4751e4d,  // 2^-180
    0xffffffffffffffff,  // 2^-179
    0xffffffffffffffff,  // 2^-178
    0xf53304714d9265e0,  // 2^-177
    0xffffffffffffffff,  // 2^-176
    0xffffffffffffffff,  // 2^-175
    0xffffffffffffffff,  // 2^-174
    0x993fe2c6d07b7fac,  // 2^-173
    0xffffffffffffffff,  // 2^-172
    0xffffffffffffffff,  // 2^-171
    0xbf8fdb78849a5f97,  // 2^-170
    0xffffffffffffffff,  // 2^-169
    0xffffffffffffffff,  // 2^-168
    0xef73d256a5c0f77d,  // 2^-167
    0xffffffffffffffff,  // 2^-166
    0xffffffffffffffff,  // 2^-165
    0xffffffffffffffff,  // 2^-164
    0x95a8637627989aae,  // 2^-163
    0xffffffffffffffff,  // 2^-162
    0xffffffffffffffff,  // 2^-161
    0xbb127c53b17ec15a,  // 2^-160
    0xffffffffffffffff,  // 2^-159
    0xffffffffffffffff,  // 2^-158
    0xe9d71b689dde71b0,  // 2^-157
    0xffffffffffffffff,  // 2^-156
    0xffffffffffffffff,  // 2^-155
    0xffffffffffffffff,  // 2^-154
    0x9226712162ab070e,  // 2^-153
    0xffffffffffffffff,  // 2^-152
    0xffffffffffffffff,  // 2^-151
    0xb6b00d69bb55c8d2,  // 2^-150
    0xffffffffffffffff,  // 2^-149
    0xffffffffffffffff,  // 2^-148
    0xe45c10c42a2b3b06,  // 2^-147
    0xffffffffffffffff,  // 2^-146
    0xffffffffffffffff,  // 2^-145
    0xffffffffffffffff,  // 2^-144
    0x8eb98a7a9a5b04e4,  // 2^-143
    0xffffffffffffffff,  // 2^-142
    0xffffffffffffffff,  // 2^-141
    0xb267ed1940f1c61d,  // 2^-140
    0xffffffffffffffff,  // 2^-139
    0xffffffffffffffff,  // 2^-138
    0xdf01e85f912e37a4,  // 2^-137
    0xffffffffffffffff,  // 2^-136
    0xffffffffffffffff,  // 2^-135
    0xffffffffffffffff,  // 2^-134
    0x8b61313bbabce2c7,  // 2^-133
    0xffffffffffffffff,  // 2^-132
    0xffffffffffffffff,  // 2^-131
    0xae397d8aa96c1b78,  // 2^-130
    0xffffffffffffffff,  // 2^-129
    0xffffffffffffffff,  // 2^-128
    0xd9c7dced53c72256,  // 2^-127
    0xffffffffffffffff,  // 2^-126
    0xffffffffffffffff,  // 2^-125
    0xffffffffffffffff,  // 2^-124
    0x881cea14545c7576,  // 2^-123
    0xffffffffffffffff,  // 2^-122
    0xffffffffffffffff,  // 2^-121
    0xaa242499697392d3,  // 2^-120
    0xffffffffffffffff,  // 2^-119
    0xffffffffffffffff,  // 2^-118
    0xd4ad2dbfc3d07788,  // 2^-117
    0xffffffffffffffff,  // 2^-116
    0xffffffffffffffff,  // 2^-115
    0xffffffffffffffff,  // 2^-114
    0x84ec3c97da624ab5,  // 2^-113
    0xffffffffffffffff,  // 2^-112
    0xffffffffffffffff,  // 2^-111
    0xa6274bbdd0fadd62,  // 2^-110
    0xffffffffffffffff,  // 2^-109
    0xffffffffffffffff,  // 2^-108
    0xcfb11ead453994bb,  // 2^-107
    0xffffffffffffffff,  // 2^-106
    0xffffffffffffffff,  // 2^-105
    0xffffffffffffffff,  // 2^-104
    0x81ceb32c4b43fcf5,  // 2^-103
    0xffffffffffffffff,  // 2^-102
    0xffffffffffffffff,  // 2^-101
    0xa2425ff75e14fc32,  // 2^-100
    0xffffffffffffffff,  // 2^-99
    0xffffffffffffffff,  // 2^-98
    0xcad2f7f5359a3b3f,  // 2^-97
    0xffffffffffffffff,  // 2^-96
    0xffffffffffffffff,  // 2^-95
    0xfd87b5f28300ca0e,  // 2^-94
    0xffffffffffffffff,  // 2^-93
    0xffffffffffffffff,  // 2^-92
    0xffffffffffffffff,  // 2^-91
    0x9e74d1b791e07e49,  // 2^-90
    0xffffffffffffffff,  // 2^-89
    0xffffffffffffffff,  // 2^-88
    0xc612062576589ddb,  // 2^-87
    0xffffffffffffffff,  // 2^-86
    0xffffffffffffffff,  // 2^-85
    0xf79687aed3eec552,  // 2^-84
    0xffffffffffffffff,  // 2^-83
    0xffffffffffffffff,  // 2^-82
    0xffffffffffffffff,  // 2^-81
    0x9abe14cd44753b53,  // 2^-80
    0xffffffffffffffff,  // 2^-79
    0xffffffffffffffff,  // 2^-78
    0xc16d9a0095928a28,  // 2^-77
    0xffffffffffffffff,  // 2^-76
    0xffffffffffffffff,  // 2^-75
    0xf1c90080baf72cb2,  // 2^-74
    0xffffffffffffffff,  // 2^-73
    0xffffffffffffffff,  // 2^-72
    0xffffffffffffffff,  // 2^-71
    0x971da05074da7bef,  // 2^-70
    0xffffffffffffffff,  // 2^-69
    0xffffffffffffffff,  // 2^-68
    0xbce5086492111aeb,  // 2^-67
    0xffffffffffffffff,  // 2^-66
    0xffffffffffffffff,  // 2^-65
    0xec1e4a7db69561a6,  // 2^-64
    0xffffffffffffffff,  // 2^-63
    0xffffffffffffffff,  // 2^-62
    0xffffffffffffffff,  // 2^-61
    0x9392ee8e921d5d08,  // 2^-60
    0xffffffffffffffff,  // 2^-59
    0xffffffffffffffff,  // 2^-58
    0xb877aa3236a4b44a,  // 2^-57
    0xffffffffffffffff,  // 2^-56
    0xffffffffffffffff,  // 2^-55
    0xe69594bec44de15c,  // 2^-54
    0xffffffffffffffff,  // 2^-53
    0xffffffffffffffff,  // 2^-52
    0xffffffffffffffff,  // 2^-51
    0x901d7cf73ab0acda,  // 2^-50
    0xffffffffffffffff,  // 2^-49
    0xffffffffffffffff,  // 2^-48
    0xb424dc35095cd810,  // 2^-47
    0xffffffffffffffff,  // 2^-46
    0xffffffffffffffff,  // 2^-45
    0xe12e13424bb40e14,  // 2^-44
    0xffffffffffffffff,  // 2^-43
    0xffffffffffffffff,  // 2^-42
    0xffffffffffffffff,  // 2^-41
    0x8cbccc096f5088cc,  // 2^-40
    0xffffffffffffffff,  // 2^-39
    0xffffffffffffffff,  // 2^-38
    0xafebff0bcb24aaff,  // 2^-37
    0xffffffffffffffff,  // 2^-36
    0xffffffffffffffff,  // 2^-35
    0xdbe6fecebdedd5bf,  // 2^-34
    0xffffffffffffffff,  // 2^-33
    0xffffffffffffffff,  // 2^-32
    0xffffffffffffffff,  // 2^-31
    0x89705f4136b4a598,  // 2^-30
    0xffffffffffffffff,  // 2^-29
    0xffffffffffffffff,  // 2^-28
    0xabcc77118461cefd,  // 2^-27
    0xffffffffffffffff,  // 2^-26
    0xffffffffffffffff,  // 2^-25
    0xd6bf94d5e57a42bd,  // 2^-24
    0xffffffffffffffff,  // 2^-23
    0xffffffffffffffff,  // 2^-22
    0xffffffffffffffff,  // 2^-21
    0x8637bd05af6c69b6,  // 2^-20
    0xffffffffffffffff,  // 2^-19
    0xffffffffffffffff,  // 2^-18
    0xa7c5ac471b478424,  // 2^-17
    0xffffffffffffffff,  // 2^-16
    0xffffffffffffffff,  // 2^-15
    0xd1b71758e219652c,  // 2^-14
    0xffffffffffffffff,  // 2^-13
    0xffffffffffffffff,  // 2^-12
    0xffffffffffffffff,  // 2^-11
    0x83126e978d4fdf3c,  // 2^-10
    0xffffffffffffffff,  // 2^-9
    0xffffffffffffffff,  // 2^-8
    0xa3d70a3d70a3d70b,  // 2^-7
    0xffffffffffffffff,  // 2^-6
    0xffffffffffffffff,  // 2^-5
    0xcccccccccccccccd,  // 2^-4
    0xffffffffffffffff,  // 2^-3
    0xffffffffffffffff,  // 2^-2
    0xffffffffffffffff,  // 2^-1
    0xffffffffffffffff,  // 2^0
    0xffffffffffffffff,  // 2^1
    0xffffffffffffffff,  // 2^2
    0xa000000000000000,  // 2^3
    0xffffffffffffffff,  // 2^4
    0xffffffffffffffff,  // 2^5
    0xc800000000000000,  // 2^6
    0xffffffffffffffff,  // 2^7
    0xffffffffffffffff,  // 2^8
    0xfa00000000000000,  // 2^9
    0xffffffffffffffff,  // 2^10
    0xffffffffffffffff,  // 2^11
    0xffffffffffffffff,  // 2^12
    0x9c40000000000000,  // 2^13
    0xffffffffffffffff,  // 2^14
    0xffffffffffffffff,  // 2^15
    0xc350000000000000,  // 2^16
    0xffffffffffffffff,  // 2^17
    0xffffffffffffffff,  // 2^18
    0xf424000000000000,  // 2^19
    0xffffffffffffffff,  // 2^20
    0xffffffffffffffff,  // 2^21
    0xffffffffffffffff,  // 2^22
    0x9896800000000000,  // 2^23
    0xffffffffffffffff,  // 2^24
    0xffffffffffffffff,  // 2^25
    0xbebc200000000000,  // 2^26
    0xffffffffffffffff,  // 2^27
    0xffffffffffffffff,  // 2^28
    0xee6b280000000000,  // 2^29
    0xffffffffffffffff,  // 2^30
    0xffffffffffffffff,  // 2^31
    0xffffffffffffffff,  // 2^32
    0x9502f90000000000,  // 2^33
    0xffffffffffffffff,  // 2^34
    0xffffffffffffffff,  // 2^35
    0xba43b74000000000,  // 2^36
    0xffffffffffffffff,  // 2^37
    0xffffffffffffffff,  // 2^38
    0xe8d4a51000000000,  // 2^39
    0xffffffffffffffff,  // 2^40
    0xffffffffffffffff,  // 2^41
    0xffffffffffffffff,  // 2^42
    0x9184e72a00000000,  // 2^43
    0xffffffffffffffff,  // 2^44
    0xffffffffffffffff,  // 2^45
    0xb5e620f480000000,  // 2^46
    0xffffffffffffffff,  // 2^47
    0xffffffffffffffff,  // 2^48
    0xe35fa931a0000000,  // 2^49
    0xffffffffffffffff,  // 2^50
    0xffffffffffffffff,  // 2^51
    0xffffffffffffffff,  // 2^52
    0x8e1bc9bf04000000,  // 2^53
    0xffffffffffffffff,  // 2^54
    0xffffffffffffffff,  // 2^55
    0xb1a2bc2ec5000000,  // 2^56
    0xffffffffffffffff,  // 2^57
    0xffffffffffffffff,  // 2^58
    0xde0b6b3a76400000,  // 2^59
    0xffffffffffffffff,  // 2^60
    0xffffffffffffffff,  // 2^61
    0xffffffffffffffff,  // 2^62
    0x8ac7230489e80000,  // 2^63
    0xffffffffffffffff,  // 2^64
    0xffffffffffffffff,  // 2^65
    0xad78ebc5ac620000,  // 2^66
    0xffffffffffffffff,  // 2^67
    0xffffffffffffffff,  // 2^68
    0xd8d726b7177a8000,  // 2^69
    0xffffffffffffffff,  // 2^70
    0xffffffffffffffff,  // 2^71
    0xffffffffffffffff,  // 2^72
    0x878678326eac9000,  // 2^73
    0xffffffffffffffff,  // 2^74
    0xffffffffffffffff,  // 2^75
    0xa968163f0a57b400,  // 2^76
    0xffffffffffffffff,  // 2^77
    0xffffffffffffffff,  // 2^78
    0xd3c21bcecceda100,  // 2^79
    0xffffffffffffffff,  // 2^80
    0xffffffffffffffff,  // 2^81
    0xffffffffffffffff,  // 2^82
    0x84595161401484a0,  // 2^83
    0xffffffffffffffff,  // 2^84
    0xffffffffffffffff,  // 2^85
    0xa56fa5b99019a5c8,  // 2^86
    0xffffffffffffffff,  // 2^87
    0xffffffffffffffff,  // 2^88
    0xcecb8f27f4200f3a,  // 2^89
    0xffffffffffffffff,  // 2^90
    0xffffffffffffffff,  // 2^91
    0xffffffffffffffff,  // 2^92
    0x813f3978f8940985,  // 2^93
    0xffffffffffffffff,  // 2^94
    0xffffffffffffffff,  // 2^95
    0xa18f07d736b90be6,  // 2^96
    0xffffffffffffffff,  // 2^97
    0xffffffffffffffff,  // 2^98
    0xc9f2c9cd04674edf,  // 2^99
    0xffffffffffffffff,  // 2^100
    0xffffffffffffffff,  // 2^101
    0xfc6f7c4045812297,  // 2^102
    0xffffffffffffffff,  // 2^103
    0xffffffffffffffff,  // 2^104
    0xffffffffffffffff,  // 2^105
    0x9dc5ada82b70b59e,  // 2^106
    0xffffffffffffffff,  // 2^107
    0xffffffffffffffff,  // 2^108
    0xc5371912364ce306,  // 2^109
    0xffffffffffffffff,  // 2^110
    0xffffffffffffffff,  // 2^111
    0xf684df56c3e01bc7,  // 2^112
    0xffffffffffffffff,  // 2^113
    0xffffffffffffffff,  // 2^114
    0xffffffffffffffff,  // 2^115
    0x9a130b963a6c115d,  // 2^116
    0xffffffffffffffff,  // 2^117
    0xffffffffffffffff,  // 2^118
    0xc097ce7bc90715b4,  // 2^119
    0xffffffffffffffff,  // 2^120
    0xffffffffffffffff,  // 2^121
    0xf0bdc21abb48db21,  // 2^122
    0xffffffffffffffff,  // 2^123
    0xffffffffffffffff,  // 2^124
    0xffffffffffffffff,  // 2^125
    0x96769950b50d88f5,  // 2^126
    0xffffffffffffffff,  // 2^127
    0xffffffffffffffff,  // 2^128
    0xbc143fa4e250eb32,  // 2^129
    0xffffffffffffffff,  // 2^130
    0xffffffffffffffff,  // 2^131
    0xeb194f8e1ae525fe,  // 2^132
    0xffffffffffffffff,  // 2^133
    0xffffffffffffffff,  // 2^134
    0xffffffffffffffff,  // 2^135
    0x92efd1b8d0cf37bf,  // 2^136
    0xffffffffffffffff,  // 2^137
    0xffffffffffffffff,  // 2^138
    0xb7abc627050305ae,  // 2^139
    0xffffffffffffffff,  // 2^140
    0xffffffffffffffff,  // 2^141
    0xe596b7b0c643c71a,  // 2^142
    0xffffffffffffffff,  // 2^143
    0xffffffffffffffff,  // 2^144
    0xffffffffffffffff,  // 2^145
    0x8f7e32ce7bea5c70,  // 2^146
    0xffffffffffffffff,  // 2^147
    0xffffffffffffffff,  // 2^148
    0xb35dbf821ae4f38c,  // 2^149
    0xffffffffffffffff,  // 2^150
    0xffffffffffffffff,  // 2^151
    0xe0352f62a19e306f,  // 2^152
    0xffffffffffffffff,  // 2^153
    0xffffffffffffffff,  // 2^154
    0xffffffffffffffff,  // 2^155
    0x8c213d9da502de46,  // 2^156
    0xffffffffffffffff,  // 2^157
    0xffffffffffffffff,  // 2^158
    0xaf298d050e4395d7,  // 2^159
    0xffffffffffffffff,  // 2^160
    0xffffffffffffffff,  // 2^161
    0xdaf3f04651d47b4d,  // 2^162
    0xffffffffffffffff,  // 2^163
    0xffffffffffffffff,  // 2^164
    0xffffffffffffffff,  // 2^165
    0x88d8762bf324cd10,  // 2^166
    0xffffffffffffffff,  // 2^167
    0xffffffffffffffff,  // 2^168
    0xab0e93b6efee0054,  // 2^169
    0xffffffffffffffff,  // 2^170
    0xffffffffffffffff,  // 2^171
    0xd5d238a4abe98069,  // 2^172
    0xffffffffffffffff,  // 2^173
    0xffffffffffffffff,  // 2^174
    0xffffffffffffffff,  // 2^175
    0x85a36366eb71f042,  // 2^176
    0xffffffffffffffff,  // 2^177
    0xffffffffffffffff,  // 2^178
    0xa70c3c40a64e6c52,  // 2^179
    0xffffffffffffffff,  // 2^180
    0xffffffffffffffff,  // 2^181
    0xd0cf4b50cfe20766,  // 2^182
    0xffffffffffffffff,  // 2^183
    0xffffffffffffffff,  // 2^184
    0xffffffffffffffff,  // 2^185
    0x82818f1281ed44a0,  // 2^186
    0xffffffffffffffff,  // 2^187
    0xffffffffffffffff,  // 2^188
    0xa321f2d7226895c8,  // 2^189
    0xffffffffffffffff,  // 2^190
    0xffffffffffffffff,  // 2^191
    0xcbea6f8ceb02bb3a,  // 2^192
    0xffffffffffffffff,  // 2^193
    0xffffffffffffffff,  // 2^194
    0xfee50b7025c36a09,  // 2^195
    0xffffffffffffffff,  // 2^196
    0xffffffffffffffff,  // 2^197
    0xffffffffffffffff,  // 2^198
    0x9f4f2726179a2246,  // 2^199
    0xffffffffffffffff,  // 2^200
    0xffffffffffffffff,  // 2^201
    0xc722f0ef9d80aad7,  // 2^202
    0xffffffffffffffff,  // 2^203
    0xffffffffffffffff,  // 2^204
    0xf8ebad2b84e0d58c,  // 2^205
    0xffffffffffffffff,  // 2^206
    0xffffffffffffffff,  // 2^207
    0xffffffffffffffff,  // 2^208
    0x9b934c3b330c8578,  // 2^209
    0xffffffffffffffff,  // 2^210
    0xffffffffffffffff,  // 2^211
    0xc2781f49ffcfa6d6,  // 2^212
    0xffffffffffffffff,  // 2^213
    0xffffffffffffffff,  // 2^214
    0xf316271c7fc3908b,  // 2^215
    0xffffffffffffffff,  // 2^216
    0xffffffffffffffff,  // 2^217
    0xffffffffffffffff,  // 2^218
    0x97edd871cfda3a57,  // 2^219
    0xffffffffffffffff,  // 2^220
    0xffffffffffffffff,  // 2^221
    0xbde94e8e43d0c8ed,  // 2^222
    0xffffffffffffffff,  // 2^223
    0xffffffffffffffff,  // 2^224
    0xed63a231d4c4fb28,  // 2^225
    0xffffffffffffffff,  // 2^226
    0xffffffffffffffff,  // 2^227
    0xffffffffffffffff,  // 2^228
    0x945e455f24fb1cf9,  // 2^229
    0xffffffffffffffff,  // 2^230
    0xffffffffffffffff,  // 2^231
    0xb975d6b6ee39e437,  // 2^232
    0xffffffffffffffff,  // 2^233
    0xffffffffffffffff,  // 2^234
    0xe7d34c64a9c85d45,  // 2^235
    0xffffffffffffffff,  // 2^236
    0xffffffffffffffff,  // 2^237
    0xffffffffffffffff,  // 2^238
    0x90e40fbeea1d3a4b,  // 2^239
    0xffffffffffffffff,  // 2^240
    0xffffffffffffffff,  // 2^241
    0xb51d13aea4a488de,  // 2^242
    0xffffffffffffffff,  // 2^243
    0xffffffffffffffff,  // 2^244
    0xe264589a4dcdab15,  // 2^245
    0xffffffffffffffff,  // 2^246
    0xffffffffffffffff,  // 2^247
    0xffffffffffffffff,  // 2^248
    0x8d7eb76070a08aed,  // 2^249
    0xffffffffffffffff,  // 2^250
    0xffffffffffffffff,  // 2^251
    0xb0de65388cc8ada9,  // 2^252
    0xffffffffffffffff,  // 2^253
    0xffffffffffffffff,  // 2^254
    0xdd15fe86affad913,  // 2^255
    0xffffffffffffffff,  // 2^256
    0xffffffffffffffff,  // 2^257
    0xffffffffffffffff,  // 2^258
    0x8a2dbf142dfcc7ac,  // 2^259
    0xffffffffffffffff,  // 2^260
    0xffffffffffffffff,  // 2^261
    0xacb92ed9397bf997,  // 2^262
    0xffffffffffffffff,  // 2^263
    0xffffffffffffffff,  // 2^264
    0xd7e77a8f87daf7fc,  // 2^265
    0xffffffffffffffff,  // 2^266
    0xffffffffffffffff,  // 2^267
    0xffffffffffffffff,  // 2^268
    0x86f0ac99b4e8dafe,  // 2^269
    0xffffffffffffffff,  // 2^270
    0xffffffffffffffff,  // 2^271
    0xa8acd7c0222311bd,  // 2^272
    0xffffffffffffffff,  // 2^273
    0xffffffffffffffff,  // 2^274
    0xd2d80db02aabd62c,  // 2^275
    0xffffffffffffffff,  // 2^276
    0xffffffffffffffff,  // 2^277
    0xffffffffffffffff,  // 2^278
    0x83c7088e1aab65dc,  // 2^279
    0xffffffffffffffff,  // 2^280
    0xffffffffffffffff,  // 2^281
    0xa4b8cab1a1563f53,  // 2^282
    0xffffffffffffffff,  // 2^283
    0xffffffffffffffff,  // 2^284
    0xcde6fd5e09abcf27,  // 2^285
    0xffffffffffffffff,  // 2^286
    0xffffffffffffffff,  // 2^287
    0xffffffffffffffff,  // 2^288
    0x80b05e5ac60b6179,  // 2^289
    0xffffffffffffffff,  // 2^290
    0xffffffffffffffff,  // 2^291
    0xa0dc75f1778e39d7,  // 2^292
    0xffffffffffffffff,  // 2^293
    0xffffffffffffffff,  // 2^294
    0xc913936dd571c84d,  // 2^295
    0xffffffffffffffff,  // 2^296
    0xffffffffffffffff,  // 2^297
    0xfb5878494ace3a60,  // 2^298
    0xffffffffffffffff,  // 2^299
    0xffffffffffffffff,  // 2^300
    0xffffffffffffffff,  // 2^301
    0x9d174b2dcec0e47c,  // 2^302
    0xffffffffffffffff,  // 2^303
    0xffffffffffffffff,  // 2^304
    0xc45d1df942711d9b,  // 2^305
    0xffffffffffffffff,  // 2^306
    0xffffffffffffffff,  // 2^307
    0xf5746577930d6501,  // 2^308
    0xffffffffffffffff,  // 2^309
    0xffffffffffffffff,  // 2^310
    0xffffffffffffffff,  // 2^311
    0x9968bf6abbe85f21,  // 2^312
    0xffffffffffffffff,  // 2^313
    0xffffffffffffffff,  // 2^314
    0xbfc2ef456ae276e9,  // 2^315
    0xffffffffffffffff,  // 2^316
    0xffffffffffffffff,  // 2^317
    0xefb3ab16c59b14a3,  // 2^318
    0xffffffffffffffff,  // 2^319
    0xffffffffffffffff,  // 2^320
    0xffffffffffffffff,  // 2^321
    0x95d04aee3b80ece6,  // 2^322
    0xffffffffffffffff,  // 2^323
    0xffffffffffffffff,  // 2^324
    0xbb445da9ca612820,  // 2^325
    0xffffffffffffffff,  // 2^326
    0xffffffffffffffff,  // 2^327
    0xea1575143cf97227,  // 2^328
    0xffffffffffffffff,  // 2^329
    0xffffffffffffffff,  // 2^330
    0xffffffffffffffff,  // 2^331
    0x924d692ca61be759,  // 2^332
    0xffffffffffffffff,  // 2^333
    0xffffffffffffffff,  // 2^334
    0xb6e0c377cfa2e12f,  // 2^335
    0xffffffffffffffff,  // 2^336
    0xffffffffffffffff,  // 2^337
    0xe498f455c38b997b,  // 2^338
    0xffffffffffffffff,  // 2^339
    0xffffffffffffffff,  // 2^340
    0xffffffffffffffff,  // 2^341
    0x8edf98b59a373fed,  // 2^342
    0xffffffffffffffff,  // 2^343
    0xffffffffffffffff,  // 2^344
    0xb2977ee300c50fe8,  // 2^345
    0xffffffffffffffff,  // 2^346
    0xffffffffffffffff,  // 2^347
    0xdf3d5e9bc0f653e2,  // 2^348
    0xffffffffffffffff,  // 2^349
    0xffffffffffffffff,  // 2^350
    0xffffffffffffffff,  // 2^351
    0x8b865b215899f46d,  // 2^352
    0xffffffffffffffff,  // 2^353
    0xffffffffffffffff,  // 2^354
    0xae67f1e9aec07188,  // 2^355
    0xffffffffffffffff,  // 2^356
    0xffffffffffffffff,  // 2^357
    0xda01ee641a708dea,  // 2^358
    0xffffffffffffffff,  // 2^359
    0xffffffffffffffff,  // 2^360
    0xffffffffffffffff,  // 2^361
    0x884134fe908658b3,  // 2^362
    0xffffffffffffffff,  // 2^363
    0xffffffffffffffff,  // 2^364
    0xaa51823e34a7eedf,  // 2^365
    0xffffffffffffffff,  // 2^366
    0xffffffffffffffff,  // 2^367
    0xd4e5e2cdc1d1ea97,  // 2^368
    0xffffffffffffffff,  // 2^369
    0xffffffffffffffff,  // 2^370
    0xffffffffffffffff,  // 2^371
    0x850fadc09923329f,  // 2^372
    0xffffffffffffffff,  // 2^373
    0xffffffffffffffff,  // 2^374
    0xa6539930bf6bff46,  // 2^375
    0xffffffffffffffff,  // 2^376
    0xffffffffffffffff,  // 2^377
    0xcfe87f7cef46ff17,  // 2^378
    0xffffffffffffffff,  // 2^379
    0xffffffffffffffff,  // 2^380
    0xffffffffffffffff,  // 2^381
    0x81f14fae158c5f6f,  // 2^382
    0xffffffffffffffff,  // 2^383
    0xffffffffffffffff,  // 2^384
    0xa26da3999aef774a,  // 2^385
    0xffffffffffffffff,  // 2^386
    0xffffffffffffffff,  // 2^387
    0xcb090c8001ab551d,  // 2^388
    0xffffffffffffffff,  // 2^389
    0xffffffffffffffff,  // 2^390
    0xfdcb4fa002162a64,  // 2^391
    0xffffffffffffffff,  // 2^392
    0xffffffffffffffff,  // 2^393
    0xffffffffffffffff,  // 2^394
    0x9e9f11c4014dda7f,  // 2^395
    0xffffffffffffffff,  // 2^396
    0xffffffffffffffff,  // 2^397
    0xc646d63501a1511e,  // 2^398
    0xffffffffffffffff,  // 2^399
    0xffffffffffffffff,  // 2^400
    0xf7d88bc24209a566,  // 2^401
    0xffffffffffffffff,  // 2^402
    0xffffffffffffffff,  // 2^403
    0xffffffffffffffff,  // 2^404
    0x9ae7575969460760,  // 2^405
    0xffffffffffffffff,  // 2^406
    0xffffffffffffffff,  // 2^407
    0xc1a12d2fc3978938,  // 2^408
    0xffffffffffffffff,  // 2^409
    0xffffffffffffffff,  // 2^410
    0xf209787bb47d6b85,  // 2^411
    0xffffffffffffffff,  // 2^412
    0xffffffffffffffff,  // 2^413
    0xffffffffffffffff,  // 2^414
    0x9745eb4d50ce6333,  // 2^415
    0xffffffffffffffff,  // 2^416
    0xffffffffffffffff,  // 2^417
    0xbd176620a501fc00,  // 2^418
    0xffffffffffffffff,  // 2^419
    0xffffffffffffffff,  // 2^420
    0xec5d3fa8ce427b00,  // 2^421
    0xffffffffffffffff,  // 2^422
    0xffffffffffffffff,  // 2^423
    0xffffffffffffffff,  // 2^424
    0x93ba47c980e98ce0,  // 2^425
    0xffffffffffffffff,  // 2^426
    0xffffffffffffffff,  // 2^427
    0xb8a8d9bbe123f018,  // 2^428
    0xffffffffffffffff,  // 2^429
    0xffffffffffffffff,  // 2^430
    0xe6d3102ad96cec1e,  // 2^431
    0xffffffffffffffff,  // 2^432
    0xffffffffffffffff,  // 2^433
    0xffffffffffffffff,  // 2^434
    0x9043ea1ac7e41393,  // 2^435
    0xffffffffffffffff,  // 2^436
    0xffffffffffffffff,  // 2^437
    0xb454e4a179dd1878,  // 2^438
    0xffffffffffffffff,  // 2^439
    0xffffffffffffffff,  // 2^440
    0xe16a1dc9d8545e95,  // 2^441
    0xffffffffffffffff,  // 2^442
    0xffffffffffffffff,  // 2^443
    0xffffffffffffffff,  // 2^444
    0x8ce2529e2734bb1e,  // 2^445
    0xffffffffffffffff,  // 2^446
    0xffffffffffffffff,  // 2^447
    0xb01ae745b101e9e5,  // 2^448
    0xffffffffffffffff,  // 2^449
    0xffffffffffffffff,  // 2^450
    0xdc21a1171d42645e,  // 2^451
    0xffffffffffffffff,  // 2^452
    0xffffffffffffffff,  // 2^453
    0xffffffffffffffff,  // 2^454
    0x899504ae72497ebb,  // 2^455
    0xffffffffffffffff,  // 2^456
    0xffffffffffffffff,  // 2^457
    0xabfa45da0edbde6a,  // 2^458
    0xffffffffffffffff,  // 2^459
    0xffffffffffffffff,  // 2^460
    0xd6f8d7509292d604,  // 2^461
    0xffffffffffffffff,  // 2^462
    0xffffffffffffffff,  // 2^463
    0xffffffffffffffff,  // 2^464
    0x865b86925b9bc5c3,  // 2^465
    0xffffffffffffffff,  // 2^466
    0xffffffffffffffff,  // 2^467
    0xa7f26836f282b733,  // 2^468
    0xffffffffffffffff,  // 2^469
    0xffffffffffffffff,  // 2^470
    0xd1ef0244af236500,  // 2^471
    0xffffffffffffffff,  // 2^472
    0xffffffffffffffff,  // 2^473
    0xffffffffffffffff,  // 2^474
    0x8335616aed761f20,  // 2^475
    0xffffffffffffffff,  // 2^476
    0xffffffffffffffff,  // 2^477
    0xa402b9c5a8d3a6e8,  // 2^478
    0xffffffffffffffff,  // 2^479
    0xffffffffffffffff,  // 2^480
    0xcd036837130890a2,  // 2^481
    0xffffffffffffffff,  // 2^482
    0xffffffffffffffff,  // 2^483
    0xffffffffffffffff,  // 2^484
    0x802221226be55a65,  // 2^485
    0xffffffffffffffff,  // 2^486
    0xffffffffffffffff,  // 2^487
    0xa02aa96b06deb0fe,  // 2^488
    0xffffffffffffffff,  // 2^489
    0xffffffffffffffff,  // 2^490
    0xc83553c5c8965d3e,  // 2^491
    0xffffffffffffffff,  // 2^492
    0xffffffffffffffff,  // 2^493
    0xfa42a8b73abbf48d,  // 2^494
    0xffffffffffffffff,  // 2^495
    0xffffffffffffffff,  // 2^496
    0xffffffffffffffff,  // 2^497
    0x9c69a97284b578d8,  // 2^498
    0xffffffffffffffff,  // 2^499
    0xffffffffffffffff,  // 2^500
    0xc38413cf25e2d70e,  // 2^501
    0xffffffffffffffff,  // 2^502
    0xffffffffffffffff,  // 2^503
    0xf46518c2ef5b8cd2,  // 2^504
    0xffffffffffffffff,  // 2^505
    0xffffffffffffffff,  // 2^506
    0xffffffffffffffff,  // 2^507
    0x98bf2f79d5993803,  // 2^508
    0xffffffffffffffff,  // 2^509
    0xffffffffffffffff,  // 2^510
    0xbeeefb584aff8604,  // 2^511
    0xffffffffffffffff,  // 2^512
    0xffffffffffffffff,  // 2^513
    0xeeaaba2e5dbf6785,  // 2^514
    0xffffffffffffffff,  // 2^515
    0xffffffffffffffff,  // 2^516
    0xffffffffffffffff,  // 2^517
    0x952ab45cfa97a0b3,  // 2^518
    0xffffffffffffffff,  // 2^519
    0xffffffffffffffff,  // 2^520
    0xba756174393d88e0,  // 2^521
    0xffffffffffffffff,  // 2^522
    0xffffffffffffffff,  // 2^523
    0xe912b9d1478ceb18,  // 2^524
    0xffffffffffffffff,  // 2^525
    0xffffffffffffffff,  // 2^526
    0xffffffffffffffff,  // 2^527
    0x91abb422ccb812ef,  // 2^528
    0xffffffffffffffff,  // 2^529
    0xffffffffffffffff,  // 2^530
    0xb616a12b7fe617ab,  // 2^531
    0xffffffffffffffff,  // 2^532
    0xffffffffffffffff,  // 2^533
    0xe39c49765fdf9d95,  // 2^534
    0xffffffffffffffff,  // 2^535
    0xffffffffffffffff,  // 2^536
    0xffffffffffffffff,  // 2^537
    0x8e41ade9fbebc27e,  // 2^538
    0xffffffffffffffff,  // 2^539
    0xffffffffffffffff,  // 2^540
    0xb1d219647ae6b31d,  // 2^541
    0xffffffffffffffff,  // 2^542
    0xffffffffffffffff,  // 2^543
    0xde469fbd99a05fe4,  // 2^544
    0xffffffffffffffff,  // 2^545
    0xffffffffffffffff,  // 2^546
    0xffffffffffffffff,  // 2^547
    0x8aec23d680043bef,  // 2^548
    0xffffffffffffffff,  // 2^549
    0xffffffffffffffff,  // 2^550
    0xada72ccc20054aea,  // 2^551
    0xffffffffffffffff,  // 2^552
    0xffffffffffffffff,  // 2^553
    0xd910f7ff28069da5,  // 2^554
    0xffffffffffffffff,  // 2^555
    0xffffffffffffffff,  // 2^556
    0xffffffffffffffff,  // 2^557
    0x87aa9aff79042287,  // 2^558
    0xffffffffffffffff,  // 2^559
    0xffffffffffffffff,  // 2^560
    0xa99541bf57452b29,  // 2^561
    0xffffffffffffffff,  // 2^562
    0xffffffffffffffff,  // 2^563
    0xd3fa922f2d1675f3,  // 2^564
    0xffffffffffffffff,  // 2^565
    0xffffffffffffffff,  // 2^566
    0xffffffffffffffff,  // 2^567
    0x847c9b5d7c2e09b8,  // 2^568
    0xffffffffffffffff,  // 2^569
    0xffffffffffffffff,  // 2^570
    0xa59bc234db398c26,  // 2^571
    0xffffffffffffffff,  // 2^572
    0xffffffffffffffff,  // 2^573
    0xcf02b2c21207ef2f,  // 2^574
    0xffffffffffffffff,  // 2^575
    0xffffffffffffffff,  // 2^576
    0xffffffffffffffff,  // 2^577
    0x8161afb94b44f57e,  // 2^578
    0xffffffffffffffff,  // 2^579
    0xffffffffffffffff,  // 2^580
    0xa1ba1ba79e1632dd,  // 2^581
    0xffffffffffffffff,  // 2^582
    0xffffffffffffffff,  // 2^583
    0xca28a291859bbf94,  // 2^584
    0xffffffffffffffff,  // 2^585
    0xffffffffffffffff,  // 2^586
    0xfcb2cb35e702af79,  // 2^587
    0xffffffffffffffff,  // 2^588
    0xffffffffffffffff,  // 2^589
    0xffffffffffffffff,  // 2^590
    0x9defbf01b061adac,  // 2^591
    0xffffffffffffffff,  // 2^592
    0xffffffffffffffff,  // 2^593
    0xc56baec21c7a1917,  // 2^594
    0xffffffffffffffff,  // 2^595
    0xffffffffffffffff,  // 2^596
    0xf6c69a72a3989f5c,  // 2^597
    0xffffffffffffffff,  // 2^598
    0xffffffffffffffff,  // 2^599
    0xffffffffffffffff,  // 2^600
    0x9a3c2087a63f639a,  // 2^601
    0xffffffffffffffff,  // 2^602
    0xffffffffffffffff,  // 2^603
    0xc0cb28a98fcf3c80,  // 2^604
    0xffffffffffffffff,  // 2^605
    0xffffffffffffffff,  // 2^606
    0xf0fdf2d3f3c30ba0,  // 2^607
    0xffffffffffffffff,  // 2^608
    0xffffffffffffffff,  // 2^609
    0xffffffffffffffff,  // 2^610
    0x969eb7c47859e744,  // 2^611
    0xffffffffffffffff,  // 2^612
    0xffffffffffffffff,  // 2^613
    0xbc4665b596706115,  // 2^614
    0xffffffffffffffff,  // 2^615
    0xffffffffffffffff,  // 2^616
    0xeb57ff22fc0c795a,  // 2^617
    0xffffffffffffffff,  // 2^618
    0xffffffffffffffff,  // 2^619
    0xffffffffffffffff,  // 2^620
    0x9316ff75dd87cbd9,  // 2^621
    0xffffffffffffffff,  // 2^622
    0xffffffffffffffff,  // 2^623
    0xb7dcbf5354e9becf,  // 2^624
    0xffffffffffffffff,  // 2^625
    0xffffffffffffffff,  // 2^626
    0xe5d3ef282a242e82,  // 2^627
    0xffffffffffffffff,  // 2^628
    0xffffffffffffffff,  // 2^629
    0xffffffffffffffff,  // 2^630
    0x8fa475791a569d11,  // 2^631
    0xffffffffffffffff,  // 2^632
    0xffffffffffffffff,  // 2^633
    0xb38d92d760ec4456,  // 2^634
    0xffffffffffffffff,  // 2^635
    0xffffffffffffffff,  // 2^636
    0xe070f78d3927556b,  // 2^637
    0xffffffffffffffff,  // 2^638
    0xffffffffffffffff,  // 2^639
    0xffffffffffffffff,  // 2^640
    0x8c469ab843b89563,  // 2^641
    0xffffffffffffffff,  // 2^642
    0xffffffffffffffff,  // 2^643
    0xaf58416654a6babc,  // 2^644
    0xffffffffffffffff,  // 2^645
    0xffffffffffffffff,  // 2^646
    0xdb2e51bfe9d0696b,  // 2^647
    0xffffffffffffffff,  // 2^648
    0xffffffffffffffff,  // 2^649
    0xffffffffffffffff,  // 2^650
    0x88fcf317f22241e3,  // 2^651
    0xffffffffffffffff,  // 2^652
    0xffffffffffffffff,  // 2^653
    0xab3c2fddeeaad25b,  // 2^654
    0xffffffffffffffff,  // 2^655
    0xffffffffffffffff,  // 2^656
    0xd60b3bd56a5586f2,  // 2^657
    0xffffffffffffffff,  // 2^658
    0xffffffffffffffff,  // 2^659
    0xffffffffffffffff,  // 2^660
    0x85c7056562757457,  // 2^661
    0xffffffffffffffff,  // 2^662
    0xffffffffffffffff,  // 2^663
    0xa738c6bebb12d16d,  // 2^664
    0xffffffffffffffff,  // 2^665
    0xffffffffffffffff,  // 2^666
    0xd106f86e69d785c8,  // 2^667
    0xffffffffffffffff,  // 2^668
    0xffffffffffffffff,  // 2^669
    0xffffffffffffffff,  // 2^670
    0x82a45b450226b39d,  // 2^671
    0xffffffffffffffff,  // 2^672
    0xffffffffffffffff,  // 2^673
    0xa34d721642b06085,  // 2^674
    0xffffffffffffffff,  // 2^675
    0xffffffffffffffff,  // 2^676
    0xcc20ce9bd35c78a6,  // 2^677
    0xffffffffffffffff,  // 2^678
    0xffffffffffffffff,  // 2^679
    0xff290242c83396cf,  // 2^680
    0xffffffffffffffff,  // 2^681
    0xffffffffffffffff,  // 2^682
    0xffffffffffffffff,  // 2^683
    0x9f79a169bd203e42,  // 2^684
    0xffffffffffffffff,  // 2^685
    0xffffffffffffffff,  // 2^686
    0xc75809c42c684dd2,  // 2^687
    0xffffffffffffffff,  // 2^688
    0xffffffffffffffff,  // 2^689
    0xf92e0c3537826146,  // 2^690
    0xffffffffffffffff,  // 2^691
    0xffffffffffffffff,  // 2^692
    0xffffffffffffffff,  // 2^693
    0x9bbcc7a142b17ccc,  // 2^694
    0xffffffffffffffff,  // 2^695
    0xffffffffffffffff,  // 2^696
    0xc2abf989935ddbff,  // 2^697
    0xffffffffffffffff,  // 2^698
    0xffffffffffffffff,  // 2^699
    0xf356f7ebf83552ff,  // 2^700
    0xffffffffffffffff,  // 2^701
    0xffffffffffffffff,  // 2^702
    0xffffffffffffffff,  // 2^703
    0x98165af37b2153df,  // 2^704
    0xffffffffffffffff,  // 2^705
    0xffffffffffffffff,  // 2^706
    0xbe1bf1b059e9a8d7,  // 2^707
    0xffffffffffffffff,  // 2^708
    0xffffffffffffffff,  // 2^709
    0xeda2ee1c7064130d,  // 2^710
    0xffffffffffffffff,  // 2^711
    0xffffffffffffffff,  // 2^712
    0xffffffffffffffff,  // 2^713
    0x9485d4d1c63e8be8,  // 2^714
    0xffffffffffffffff,  // 2^715
    0xffffffffffffffff,  // 2^716
    0xb9a74a0637ce2ee2,  // 2^717
    0xffffffffffffffff,  // 2^718
    0xffffffffffffffff,  // 2^719
    0xe8111c87c5c1ba9a,  // 2^720
    0xffffffffffffffff,  // 2^721
    0xffffffffffffffff,  // 2^722
    0xffffffffffffffff,  // 2^723
    0x910ab1d4db9914a1,  // 2^724
    0xffffffffffffffff,  // 2^725
    0xffffffffffffffff,  // 2^726
    0xb54d5e4a127f59c9,  // 2^727
    0xffffffffffffffff,  // 2^728
    0xffffffffffffffff,  // 2^729
    0xe2a0b5dc971f303b,  // 2^730
    0xffffffffffffffff,  // 2^731
    0xffffffffffffffff,  // 2^732
    0xffffffffffffffff,  // 2^733
    0x8da471a9de737e25,  // 2^734
    0xffffffffffffffff,  // 2^735
    0xffffffffffffffff,  // 2^736
    0xb10d8e1456105dae,  // 2^737
    0xffffffffffffffff,  // 2^738
    0xffffffffffffffff,  // 2^739
    0xdd50f1996b947519,  // 2^740
    0xffffffffffffffff,  // 2^741
    0xffffffffffffffff,  // 2^742
    0xffffffffffffffff,  // 2^743
    0x8a5296ffe33cc930,  // 2^744
    0xffffffffffffffff,  // 2^745
    0xffffffffffffffff,  // 2^746
    0xace73cbfdc0bfb7c,  // 2^747
    0xffffffffffffffff,  // 2^748
    0xffffffffffffffff,  // 2^749
    0xd8210befd30efa5b,  // 2^750
    0xffffffffffffffff,  // 2^751
    0xffffffffffffffff,  // 2^752
    0xffffffffffffffff,  // 2^753
    0x8714a775e3e95c79,  // 2^754
    0xffffffffffffffff,  // 2^755
    0xffffffffffffffff,  // 2^756
    0xa8d9d1535ce3b397,  // 2^757
    0xffffffffffffffff,  // 2^758
    0xffffffffffffffff,  // 2^759
    0xd31045a8341ca07d,  // 2^760
    0xffffffffffffffff,  // 2^761
    0xffffffffffffffff,  // 2^762
    0xffffffffffffffff,  // 2^763
    0x83ea2b892091e44e,  // 2^764
    0xffffffffffffffff,  // 2^765
    0xffffffffffffffff,  // 2^766
    0xa4e4b66b68b65d61,  // 2^767
    0xffffffffffffffff,  // 2^768
    0xffffffffffffffff,  // 2^769
    0xce1de40642e3f4ba,  // 2^770
    0xffffffffffffffff,  // 2^771
    0xffffffffffffffff,  // 2^772
    0xffffffffffffffff,  // 2^773
    0x80d2ae83e9ce78f4,  // 2^774
    0xffffffffffffffff,  // 2^775
    0xffffffffffffffff,  // 2^776
    0xa1075a24e4421731,  // 2^777
    0xffffffffffffffff,  // 2^778
    0xffffffffffffffff,  // 2^779
    0xc94930ae1d529cfd,  // 2^780
    0xffffffffffffffff,  // 2^781
    0xffffffffffffffff,  // 2^782
    0xfb9b7cd9a4a7443d,  // 2^783
    0xffffffffffffffff,  // 2^784
    0xffffffffffffffff,  // 2^785
    0xffffffffffffffff,  // 2^786
    0x9d412e0806e88aa6,  // 2^787
    0xffffffffffffffff,  // 2^788
    0xffffffffffffffff,  // 2^789
    0xc491798a08a2ad4f,  // 2^790
    0xffffffffffffffff,  // 2^791
    0xffffffffffffffff,  // 2^792
    0xf5b5d7ec8acb58a3,  // 2^793
    0xffffffffffffffff,  // 2^794
    0xffffffffffffffff,  // 2^795
    0xffffffffffffffff,  // 2^796
    0x9991a6f3d6bf1766,  // 2^797
    0xffffffffffffffff,  // 2^798
    0xffffffffffffffff,  // 2^799
    0xbff610b0cc6edd40,  // 2^800
    0xffffffffffffffff,  // 2^801
    0xffffffffffffffff,  // 2^802
    0xeff394dcff8a948f,  // 2^803
    0xffffffffffffffff,  // 2^804
    0xffffffffffffffff,  // 2^805
    0xffffffffffffffff,  // 2^806
    0x95f83d0a1fb69cda,  // 2^807
    0xffffffffffffffff,  // 2^808
    0xffffffffffffffff,  // 2^809
    0xbb764c4ca7a44410,  // 2^810
    0xffffffffffffffff,  // 2^811
    0xffffffffffffffff,  // 2^812
    0xea53df5fd18d5514,  // 2^813
    0xffffffffffffffff,  // 2^814
    0xffffffffffffffff,  // 2^815
    0xffffffffffffffff,  // 2^816
    0x92746b9be2f8552d,  // 2^817
    0xffffffffffffffff,  // 2^818
    0xffffffffffffffff,  // 2^819
    0xb7118682dbb66a78,  // 2^820
    0xffffffffffffffff,  // 2^821
    0xffffffffffffffff,  // 2^822
    0xe4d5e82392a40516,  // 2^823
    0xffffffffffffffff,  // 2^824
    0xffffffffffffffff,  // 2^825
    0xffffffffffffffff,  // 2^826
    0x8f05b1163ba6832e,  // 2^827
    0xffffffffffffffff,  // 2^828
    0xffffffffffffffff,  // 2^829
    0xb2c71d5bca9023f9,  // 2^830
    0xffffffffffffffff,  // 2^831
    0xffffffffffffffff,  // 2^832
    0xdf78e4b2bd342cf7,  // 2^833
    0xffffffffffffffff,  // 2^834
    0xffffffffffffffff,  // 2^835
    0xffffffffffffffff,  // 2^836
    0x8bab8eefb6409c1b,  // 2^837
    0xffffffffffffffff,  // 2^838
    0xffffffffffffffff,  // 2^839
    0xae9672aba3d0c321,  // 2^840
    0xffffffffffffffff,  // 2^841
    0xffffffffffffffff,  // 2^842
    0xda3c0f568cc4f3e9,  // 2^843
    0xffffffffffffffff,  // 2^844
    0xffffffffffffffff,  // 2^845
    0xffffffffffffffff,  // 2^846
    0x8865899617fb1872,  // 2^847
    0xffffffffffffffff,  // 2^848
    0xffffffffffffffff,  // 2^849
    0xaa7eebfb9df9de8e,  // 2^850
    0xffffffffffffffff,  // 2^851
    0xffffffffffffffff,  // 2^852
    0xd51ea6fa85785632,  // 2^853
    0xffffffffffffffff,  // 2^854
    0xffffffffffffffff,  // 2^855
    0xffffffffffffffff,  // 2^856
    0x8533285c936b35df,  // 2^857
    0xffffffffffffffff,  // 2^858
    0xffffffffffffffff,  // 2^859
    0xa67ff273b8460357,  // 2^860
    0xffffffffffffffff,  // 2^861
    0xffffffffffffffff,  // 2^862
    0xd01fef10a657842d,  // 2^863
    0xffffffffffffffff,  // 2^864
    0xffffffffffffffff,  // 2^865
    0xffffffffffffffff,  // 2^866
    0x8213f56a67f6b29c,  // 2^867
    0xffffffffffffffff,  // 2^868
    0xffffffffffffffff,  // 2^869
    0xa298f2c501f45f43,  // 2^870
    0xffffffffffffffff,  // 2^871
    0xffffffffffffffff,  // 2^872
    0xcb3f2f7642717714,  // 2^873
    0xffffffffffffffff,  // 2^874
    0xffffffffffffffff,  // 2^875
    0xfe0efb53d30dd4d8,  // 2^876
    0xffffffffffffffff,  // 2^877
    0xffffffffffffffff,  // 2^878
    0xffffffffffffffff,  // 2^879
    0x9ec95d1463e8a507,  // 2^880
    0xffffffffffffffff,  // 2^881
    0xffffffffffffffff,  // 2^882
    0xc67bb4597ce2ce49,  // 2^883
    0xffffffffffffffff,  // 2^884
    0xffffffffffffffff,  // 2^885
    0xf81aa16fdc1b81db,  // 2^886
    0xffffffffffffffff,  // 2^887
    0xffffffffffffffff,  // 2^888
    0xffffffffffffffff,  // 2^889
    0x9b10a4e5e9913129,  // 2^890
    0xffffffffffffffff,  // 2^891
    0xffffffffffffffff,  // 2^892
    0xc1d4ce1f63f57d73,  // 2^893
    0xffffffffffffffff,  // 2^894
    0xffffffffffffffff,  // 2^895
    0xf24a01a73cf2dcd0,  // 2^896
    0xffffffffffffffff,  // 2^897
    0xffffffffffffffff,  // 2^898
    0xffffffffffffffff,  // 2^899
    0x976e41088617ca02,  // 2^900
    0xffffffffffffffff,  // 2^901
    0xffffffffffffffff,  // 2^902
    0xbd49d14aa79dbc83,  // 2^903
    0xffffffffffffffff,  // 2^904
    0xffffffffffffffff,  // 2^905
    0xec9c459d51852ba3,  // 2^906
    0xffffffffffffffff,  // 2^907
    0xffffffffffffffff,  // 2^908
    0xffffffffffffffff,  // 2^909
    0x93e1ab8252f33b46,  // 2^910
    0xffffffffffffffff,  // 2^911
    0xffffffffffffffff,  // 2^912
    0xb8da1662e7b00a18,  // 2^913
    0xffffffffffffffff,  // 2^914
    0xffffffffffffffff,  // 2^915
    0xe7109bfba19c0c9e,  // 2^916
    0xffffffffffffffff,  // 2^917
    0xffffffffffffffff,  // 2^918
    0xffffffffffffffff,  // 2^919
    0x906a617d450187e3,  // 2^920
    0xffffffffffffffff,  // 2^921
    0xffffffffffffffff,  // 2^922
    0xb484f9dc9641e9db,  // 2^923
    0xffffffffffffffff,  // 2^924
    0xffffffffffffffff,  // 2^925
    0xe1a63853bbd26452,  // 2^926
    0xffffffffffffffff,  // 2^927
    0xffffffffffffffff,  // 2^928
    0xffffffffffffffff,  // 2^929
    0x8d07e33455637eb3,  // 2^930
    0xffffffffffffffff,  // 2^931
    0xffffffffffffffff,  // 2^932
    0xb049dc016abc5e60,  // 2^933
    0xffffffffffffffff,  // 2^934
    0xffffffffffffffff,  // 2^935
    0xdc5c5301c56b75f8,  // 2^936
    0xffffffffffffffff,  // 2^937
    0xffffffffffffffff,  // 2^938
    0xffffffffffffffff,  // 2^939
    0x89b9b3e11b6329bb,  // 2^940
    0xffffffffffffffff,  // 2^941
    0xffffffffffffffff,  // 2^942
    0xac2820d9623bf42a,  // 2^943
    0xffffffffffffffff,  // 2^944
    0xffffffffffffffff,  // 2^945
    0xd732290fbacaf134,  // 2^946
    0xffffffffffffffff,  // 2^947
    0xffffffffffffffff,  // 2^948
    0xffffffffffffffff,  // 2^949
    0x867f59a9d4bed6c1,  // 2^950
    0xffffffffffffffff,  // 2^951
    0xffffffffffffffff,  // 2^952
    0xa81f301449ee8c71,  // 2^953
    0xffffffffffffffff,  // 2^954
    0xffffffffffffffff,  // 2^955
    0xd226fc195c6a2f8d,  // 2^956
    0xffffffffffffffff,  // 2^957
    0xffffffffffffffff,  // 2^958
    0xffffffffffffffff,  // 2^959
    0x83585d8fd9c25db8,  // 2^960
    0xffffffffffffffff,  // 2^961
    0xffffffffffffffff,  // 2^962
    0xa42e74f3d032f526,  // 2^963
    0xffffffffffffffff,  // 2^964
    0xffffffffffffffff,  // 2^965
    0xcd3a1230c43fb270,  // 2^966
    0xffffffffffffffff,  // 2^967
    0xffffffffffffffff,  // 2^968
    0xffffffffffffffff,  // 2^969
    0x80444b5e7aa7cf86,  // 2^970
    0xffffffffffffffff,  // 2^971
    0xffffffffffffffff,  // 2^972
    0xa0555e361951c367,  // 2^973
    0xffffffffffffffff,  // 2^974
    0xffffffffffffffff,  // 2^975
    0xc86ab5c39fa63441,  // 2^976
    0xffffffffffffffff,  // 2^977
    0xffffffffffffffff,  // 2^978
    0xfa856334878fc151,  // 2^979
    0xffffffffffffffff,  // 2^980
    0xffffffffffffffff,  // 2^981
    0xffffffffffffffff,  // 2^982
    0x9c935e00d4b9d8d3,  // 2^983
    0xffffffffffffffff,  // 2^984
    0xffffffffffffffff,  // 2^985
    0xc3b8358109e84f08,  // 2^986
    0xffffffffffffffff,  // 2^987
    0xffffffffffffffff,  // 2^988
    0xf4a642e14c6262c9,  // 2^989
    0xffffffffffffffff,  // 2^990
    0xffffffffffffffff,  // 2^991
    0xffffffffffffffff,  // 2^992
    0x98e7e9cccfbd7dbe,  // 2^993
    0xffffffffffffffff,  // 2^994
    0xffffffffffffffff,  // 2^995
    0xbf21e44003acdd2d,  // 2^996
    0xffffffffffffffff,  // 2^997
    0xffffffffffffffff,  // 2^998
    0xeeea5d5004981479,  // 2^999
    0xffffffffffffffff,  // 2^1000
    0xffffffffffffffff,  // 2^1001
    0xffffffffffffffff,  // 2^1002
    0x95527a5202df0ccc,  // 2^1003
    0xffffffffffffffff,  // 2^1004
    0xffffffffffffffff,  // 2^1005
    0xbaa718e68396cffe,  // 2^1006
    0xffffffffffffffff,  // 2^1007
    0xffffffffffffffff,  // 2^1008
    0xe950df20247c83fe,  // 2^1009
    0xffffffffffffffff,  // 2^1010
    0xffffffffffffffff,  // 2^1011
    0xffffffffffffffff,  // 2^1012
    0x91d28b7416cdd27f,  // 2^1013
    0xffffffffffffffff,  // 2^1014
    0xffffffffffffffff,  // 2^1015
    0xb6472e511c81471e,  // 2^1016
    0xffffffffffffffff,  // 2^1017
    0xffffffffffffffff,  // 2^1018
    0xe3d8f9e563a198e6,  // 2^1019
    0xffffffffffffffff,  // 2^1020
    0xffffffffffffffff,  // 2^1021
    0xffffffffffffffff,  // 2^1022
    0x8e679c2f5e44ff90,  // 2^1023
};
