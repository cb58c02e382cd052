# What scripts/picture-targets draws: the program's own libraries and the executable, without the
# build-time tools, the compiler flags or the libraries from outside.
set(GRAPHVIZ_GRAPH_NAME "targets")
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^vlt_build_flags$" "^vlt_warnings$" "^vlt_font_patch$" "^embed_assets$"
    "^patch_font$" "^svg_icons_from_font$" "^draw_artwork$" "_resources_")
