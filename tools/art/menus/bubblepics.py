"""The pictures of the player's thought bubble."""
from menukit import *
W, H = 300, 220
INKW = '#1f1610'
d = '<filter id="s" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="5"/></filter>'
silver = ('<linearGradient id="silver" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f4f6fa"/><stop offset="0.5" stop-color="#b8bcc8"/>'
          '<stop offset="1" stop-color="#6a6e7a"/></linearGradient>')
# spoon, lying diagonally
s = [f'<ellipse cx="160" cy="190" rx="110" ry="12" fill="#000" opacity="0.3" filter="url(#s)"/>',
     f'<g transform="rotate(-28 150 110)"><path d="M40 104 C80 100 140 102 170 106 L170 116 C140 120 80 122 40 118 Q30 111 40 104 Z" fill="url(#silver)" stroke="{INKW}" stroke-width="6" stroke-linejoin="round"/>'
     f'<ellipse cx="218" cy="111" rx="58" ry="36" fill="url(#silver)" stroke="{INKW}" stroke-width="6"/>'
     f'<ellipse cx="222" cy="114" rx="40" ry="22" fill="#8a8e9a" opacity="0.5"/><path d="M196 98 q16 -8 34 -4" stroke="#fff" stroke-width="6" stroke-linecap="round" fill="none"/></g>']
svg('ui', 'bubble_spoon', W, H, '\n'.join(s), extra_defs=d + silver, comment='a spoon, as the player thinks of it')
# knife
k = [f'<ellipse cx="150" cy="192" rx="115" ry="12" fill="#000" opacity="0.3" filter="url(#s)"/>',
     f'<g transform="rotate(-22 150 110)"><path d="M30 100 H120 V124 H30 Q20 112 30 100 Z" fill="url(#m-walnut)" stroke="{INKW}" stroke-width="6"/>'
     f'<circle cx="55" cy="112" r="5" fill="{BRASS}"/><circle cx="95" cy="112" r="5" fill="{BRASS}"/>'
     f'<path d="M120 96 H262 Q282 100 272 112 L250 124 H120 Z" fill="url(#silver)" stroke="{INKW}" stroke-width="6" stroke-linejoin="round"/>'
     f'<path d="M130 104 H250" stroke="#fff" stroke-width="4" opacity="0.8"/></g>']
svg('ui', 'bubble_knife', W, H, '\n'.join(k), materials=('m-walnut',), extra_defs=d + silver, comment='a knife, as the player thinks of it')
# pumpkin
pd = ('<radialGradient id="p" cx="0.38" cy="0.35" r="0.75"><stop offset="0" stop-color="#ffb85c"/><stop offset="0.6" stop-color="#e8742a"/>'
      '<stop offset="1" stop-color="#8a3a10"/></radialGradient>')
p = [f'<ellipse cx="156" cy="196" rx="100" ry="14" fill="#000" opacity="0.35" filter="url(#s)"/>']
p.append(f'<path d="M150 62 C60 58 36 100 40 132 C44 176 90 196 150 194 C210 196 256 176 260 132 C264 100 240 58 150 62 Z" fill="url(#p)" stroke="{INKW}" stroke-width="6"/>')
for (cx, rx) in ((104, 44), (196, 44), (150, 30)):
    p.append(f'<path d="M{cx} 66 C{cx-rx*0.6} 90 {cx-rx*0.6} 170 {cx} 192" stroke="{INKW}" stroke-width="3" opacity="0.55" fill="none"/>')
    p.append(f'<path d="M{cx} 66 C{cx+rx*0.6} 90 {cx+rx*0.6} 170 {cx} 192" stroke="{INKW}" stroke-width="3" opacity="0.55" fill="none"/>')
p.append(f'<path d="M148 64 C146 46 150 34 164 24 L172 32 C162 40 160 50 162 64 Z" fill="#4f6a2e" stroke="{INKW}" stroke-width="5" stroke-linejoin="round"/>')
p.append(f'<path d="M110 92 q10 -14 26 -16" stroke="#ffe2b0" stroke-width="6" fill="none" stroke-linecap="round" opacity="0.8"/>')
svg('ui', 'bubble_pumpkin', W, H, '\n'.join(p), extra_defs=d + pd, comment='a pumpkin, as the player thinks of it')
