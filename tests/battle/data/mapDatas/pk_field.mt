<?xml version="1.0" encoding="utf-8"?>
<mapData>
  <gridNum>5,9</gridNum>
  <pkMyHero>0_7:2_7:4_7</pkMyHero>
  <pkEnemyHero>0_1:2_1:4_1</pkEnemyHero>
</mapData>
