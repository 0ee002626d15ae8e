<m><gridNum>65,9</gridNum><GridType>0_0=1</GridType></m>
