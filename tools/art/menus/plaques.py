"""The plaques every button is drawn as, one file per size."""
from menukit import *
# title area
write_plaque('title', 'language_button', 640, 260, uid='lb')
write_plaque('title', 'ok_button', 420, 170, uid='ok')
write_plaque('title', 'menu_button', 800, 170, uid='mb')
write_plaque('title', 'small_button', 700, 150, uid='sb')
# options: drawn at world size (the overlay is scaled 2), used by children at scale 0.5
write_plaque('options', 'close_button', 320, 140, uid='cb', ornaments=False)
write_plaque('options', 'wide_button', 600, 160, uid='wb')
write_plaque('options', 'language_button', 340, 120, uid='lg', ornaments=False)
write_plaque('options', 'resolution_button', 400, 120, uid='rb', ornaments=False)
write_plaque('options', 'answer_button', 520, 180, uid='ab')
# ui and chapter
write_plaque('ui', 'options_icon', 300, 110, uid='oi', ornaments=False)
write_plaque('chapter', 'continue_button', 600, 160, uid='cn')
