<m><gridNum>99999999999999999999,9</gridNum></m>
