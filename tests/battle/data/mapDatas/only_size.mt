<map><gridNum>6,10</gridNum></map>
